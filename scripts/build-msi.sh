#!/bin/sh
# Makes the Windows installer (MSI) from the Windows ZIP of a build directory,
# with msitools: the same files, installed under Program Files\FontToolchain,
# its bin folder appended to the system PATH while it is installed.
#   scripts/build-msi.sh [windows build dir, default build-windows]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
windows=$(cd "${1:-$top/build-windows}" && pwd)
# The ZIP of this build's version (a build folder may still hold one of an earlier version).
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$windows/CMakeCache.txt")
name=font-toolchain-$version-windows-x64
zip="$windows/$name.zip"
if [ -z "$version" ] || [ ! -f "$zip" ]; then
  echo "build-msi: no Windows ZIP of this build in $windows (run scripts/build-windows.sh --package)" >&2
  exit 1
fi

stage="$windows/msi-stage"
rm -rf "$stage"
mkdir -p "$stage"
(cd "$stage" && unzip -q "$zip")
files="$stage/$name"

# One component per file, under the installation folder, in a fixed order.
(cd "$files" && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
  wixl-heat -p "" --directory-ref INSTALLDIR --component-group ToolchainFiles --var var.SourceDir --win64) \
  >"$stage/files.wxs"
msi="$windows/$name.msi"
rm -f "$msi"
# (wixl takes the files' sources relative to the folder it runs in.)
(cd "$stage" && wixl -a x64 -D Version="$version" -D SourceDir="$name" -D Win64=yes -o "$msi" \
  "$top/packaging/windows/font-toolchain.wxs" files.wxs)

# The PATH entry: wixl has no Environment element, so its table row and the two
# standard actions that write and remove it are added to the built database.
# "=-*PATH" is the system variable, set on install and taken back on uninstall;
# "[~];" keeps the value it had and appends the programs' folder.
msibuild "$msi" \
  -q 'CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)' \
  -q "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`) VALUES ('ProgramsPath', '=-*PATH', '[~];[INSTALLDIR]bin', 'ProgramsOnPath')" \
  -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('RemoveEnvironmentStrings', 3300)" \
  -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('WriteEnvironmentStrings', 5200)"
rm -rf "$stage"
echo "$msi"
