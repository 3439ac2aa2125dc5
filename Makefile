# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README (run, test), plus the helpers the developers use.
PRESET ?= dev
BUILD  := build/$(PRESET)
# The tests run side by side, one a processor: each window test has its own display or none.
JOBS   ?= $(shell nproc)
# Every product carries the newest changelog entry's date as its time, the same at each build of
# that version (dpkg-buildpackage, gcc, rcc and CPack read it).
ifndef SOURCE_DATE_EPOCH
export SOURCE_DATE_EPOCH := $(shell date -d "$$(sed -n 's/^ -- .*>  //p;T;q' debian/changelog)" +%s)
endif

.PHONY: all deps configure build test test-dev test-asan test-package format format-check run bench assets screenshot
.PHONY: package clean test-reproducible
.PHONY: fuzz fuzz-build test-fuzz
.PHONY: windows windows-deps test-windows
.PHONY: deps-web web serve-web test-web
.PHONY: deps-arm64 deps-armhf build-arm64 build-armhf test-arm64 test-armhf

all: build

deps:
	@scripts/ensure_packages.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build --preset $(PRESET)

# The formatting, then every test twice: the normal build, then under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: format-check test-dev test-asan test-fuzz test-package

format-check: deps
	@scripts/check_format.sh

# Reformats every C++ file of the tree as .clang-format says.
format: deps
	clang-format -i $$(git ls-files '*.cpp' '*.h')

test-dev: build
	ctest --preset $(PRESET) --parallel $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan --parallel $(JOBS)

# Each fuzz target 20 seconds from a fresh copy of its seeds, so that they keep building and keep
# agreeing with the C library; any finding fails the test.
test-fuzz: fuzz-build
	fuzz/run_fuzzers.sh --seconds 20 --fresh build/fuzz

fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

run: build
	$(BUILD)/app/ellittico

# Figures, never pass or fail: the calculation against its conversions, a click against the bare
# calculation, and start-up and memory against a bare Qt window, offscreen and seen from outside
# on a private Xvfb.
bench: build
	$(BUILD)/bench/ellittico_bench
	$(BUILD)/bench/ellittico_click_bench
	$(BUILD)/bench/startup/ellittico_startup_bench $(BUILD)/bench/startup/ellittico_startup_probe
	$(BUILD)/bench/startup/ellittico_outside_startup_bench $(BUILD)/bench/startup/ellittico_startup_probe

# Redraws the pictures into ui/assets/ and the installer's into packaging/windows/wizard/; commit
# what changes. The normal build never runs this.
assets: configure
	cmake --build --preset $(PRESET) --target ellittico_asset_generator
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/asset_generator/ellittico_asset_generator ui/assets packaging/windows/wizard

# Redraws the README's pictures of the windows into docs/, after "Calcola", in an Italian locale.
screenshot: build
	LC_ALL=it_IT.UTF-8 $(BUILD)/tools/screenshot/ellittico_screenshot --calculate docs

# The fuzz targets side by side, FUZZ_SECONDS each, going on from the corpus of earlier runs under
# build/fuzz; FUZZ_KEEP=1 merges what adds coverage into the seeds in fuzz/corpus/.
FUZZ_SECONDS ?= 300
FUZZ_KEEP ?=
fuzz: fuzz-build
	fuzz/run_fuzzers.sh --seconds $(FUZZ_SECONDS) --parallel $(if $(filter 1,$(FUZZ_KEEP)),--keep) build/fuzz

# make package ARCH=arm64 or ARCH=armhf: the Raspberry Pi OS package, cross-built, in
# build/release-<arch>/. Only an ARCH given on the command line counts, not one in the environment.
# dpkg-buildpackage on debian/, as a distribution builds it (scripts/build_deb.sh).
PACKAGE_ARCH := $(if $(filter command line,$(origin ARCH)),$(ARCH))
ifneq ($(filter-out arm64 armhf,$(PACKAGE_ARCH)),)
$(error ARCH=$(PACKAGE_ARCH): the packages for other architectures are arm64 and armhf)
endif
RELEASE := release$(if $(PACKAGE_ARCH),-$(PACKAGE_ARCH))
package: $(if $(PACKAGE_ARCH),deps-$(PACKAGE_ARCH),deps)
	JOBS=$(JOBS) scripts/build_deb.sh build/$(RELEASE) $(PACKAGE_ARCH)
	@ls build/$(RELEASE)/*.deb

# The package exactly as users build it, held to Debian's policy and hardening, then installed
# and tested by its autopkgtest (debian/tests), where it runs here.
test-package: package
	cmake -DBUILD_DIR=build/$(RELEASE) -P tests/packaging/check_release_package.cmake
	$(if $(PACKAGE_ARCH),,tests/packaging/run_autopkgtest.sh build/$(RELEASE))

# The Windows products, cross-built on the static Qt of scripts/cross/build_qt.sh (built once into
# a cache outside the tree): build/windows/ellittico.exe, its zip and its installer, and SHA256SUMS,
# their checksums to publish beside them. The zip's DOS times are local: read as UTC, they are the
# same in any time zone.
windows: windows-deps
	@scripts/cross/with_qt.sh windows -- cmake --preset windows >/dev/null
	scripts/cross/with_qt.sh windows -- cmake --build --preset windows --target ellittico
	cd build/windows && TZ=UTC0 cpack && sha256sum $$(cat products.txt) >SHA256SUMS
	@cd build/windows && ls $$(cat products.txt) SHA256SUMS

windows-deps:
	@scripts/ensure_packages.sh windows

# Every test of the Windows build under wine: the calculation's and the windows' tests, the
# products, the program driven from outside, the installer.
test-windows: windows
	scripts/cross/with_qt.sh windows -- tests/windows/test_windows.sh

# The program in a browser: Qt for WebAssembly built once into the cache (scripts/cross/build_qt.sh),
# the program on it with Debian's emscripten, and the site in build/web/site/: index.html, the
# program, Qt's loader and the icons named by their content, the service worker, the manifest and
# gzip copies.
deps-web:
	@scripts/ensure_packages.sh web

web: deps-web
	@scripts/cross/with_qt.sh wasm -- cmake --preset web >/dev/null
	scripts/cross/with_qt.sh wasm -- cmake --build --preset web

# The site on this machine alone, for trying it in a browser.
WEB_PORT ?= 8080
serve-web: web
	node tests/web/serve.mjs build/web/site $(WEB_PORT)

# The calculation's tests and the number differential under node, the differential against the
# native build's, and the browser test in Chromium.
test-web: web
	tests/web/test_web.sh

# The Raspberry Pi builds: Debian's multiarch with that architecture's Qt, its cross compiler and
# qemu-user (scripts/ensure_packages.sh arm64|armhf).
deps-arm64 deps-armhf: deps-%:
	@scripts/ensure_packages.sh $*

# One tree per architecture, build/test-<arch>: the release build (Debian's hardening) with its
# tests, run under qemu-user; then the package, cross-built by dpkg-buildpackage as make package
# ARCH=<arch> builds it, held to lintian and hardening-check, and the program it installs started
# on a display server. TESTS=calc builds and
# runs the calculation's tests alone (beside the program, which is still packaged and started).
# make build-arm64 and build-armhf (with the same TESTS) build that tree alone.
TESTS ?=
ifneq ($(filter-out calc,$(TESTS)),)
$(error TESTS=$(TESTS): the one part of the tests to run alone is calc)
endif
build-arm64 build-armhf: build-%: deps-%
	@cmake --preset test-$* -DELLITTICO_TEST_ONLY="$(TESTS)" >/dev/null
	cmake --build --preset test-$*

test-arm64 test-armhf: test-%: build-%
	ctest --preset test-$* --parallel $(JOBS) $(if $(TESTS),--label-regex '^$(TESTS)$$')
	$(MAKE) test-package ARCH=$*
	tests/packaging/start_packaged_program.sh build/release-$*

# Each product built a second time, from a copy of the tree in another folder, under another
# umask, time zone and locale, and compared with the tree's own; diffoscope shows a difference.
# PRODUCTS="deb-amd64 windows" checks those alone (of deb-amd64 deb-arm64 deb-armhf windows web);
# KEPT=1 compares with the products the tree holds, as the suites built them, not built anew.
PRODUCTS ?=
KEPT ?=
test-reproducible:
	@scripts/ensure_packages.sh reproducible
	$(if $(filter 1,$(KEPT)),ELLITTICO_FIRST_BUILD=kept) scripts/check_reproducible.sh $(PRODUCTS)

clean:
	rm -rf build
