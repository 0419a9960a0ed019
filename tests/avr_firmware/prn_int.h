/* A firmware header the generated source includes; the tests need nothing from it. */
