# Kelmo Ruvo: make run | make test | make build | make bench | make asan | make fuzz | make install | make uninstall | make deb
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench asan fuzz install uninstall deb clean

deps:
	@scripts/install-deps

configure:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: deps build
	$(BUILD)/kelmo-ruvo

test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps build
	@scripts/run-benchmarks $(BUILD)

asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELMO_SANITIZE=ON -DKELMO_WERROR=ON -DKELMO_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMO_FUZZ=ON -DKELMO_TESTS=OFF -DKELMO_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Binaries stripped, as cmake's install/strip target does. DESTDIR stages them.
# Installs no package: what the build needs is `make deps`'s (or the package's).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

uninstall: configure
	cmake -DCMAKE_INSTALL_PREFIX=$(PREFIX) -P $(BUILD)/kelmo-uninstall.cmake

# The Debian package (build-deb/kelmo-ruvo_*.deb), checked by lintian.
deb: deps
	@scripts/build-deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-deb
