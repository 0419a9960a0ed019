# Wraps the CMake build. `make sample` builds the five programs and runs them
# on the bundled samples; `make test` builds everything and runs every test; `make package`
# makes the Debian package, the Windows ZIP and the Windows installer (MSI).
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build test sample bench package clean

# The build's own lines only: no "Entering directory" from the makes that CMake's build runs below this one
# (make passes its flags on to them through the environment).
MAKEFLAGS += --no-print-directory

all: build

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The sample needs only the five programs: what the install takes (the programs, their manual pages, the
# CMake package's files), not the tests and benchmarks.
sample: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target installed_files
	./samples/run_sample.sh $(BUILD)

bench: build
	./$(BUILD)/bench/crc_bench
	./$(BUILD)/bench/sumseal_bench
	./$(BUILD)/bench/convert_bench
	./$(BUILD)/bench/glyph_share_bench
	./$(BUILD)/bench/expfont_bench
	./$(BUILD)/bench/package_bench

# Everything both packages need is installed first, the Windows build's too (an apt source for the
# distribution's source packages among it: the script says what it adds). WINDOWS=no makes the Debian
# package alone and installs nothing for Windows.
WINDOWS ?= yes
package:
ifeq ($(WINDOWS),no)
	./scripts/install-deps.sh
	$(MAKE) build
	cd $(BUILD) && cpack -G DEB
else
	./scripts/install-deps.sh --windows
	$(MAKE) build
	cd $(BUILD) && cpack -G DEB
	./scripts/build-windows.sh --package $(BUILD)-windows
endif

clean:
	rm -rf $(BUILD)
