/* A firmware header the package source includes; this example needs nothing from it. */
