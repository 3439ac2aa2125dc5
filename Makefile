# The two commands of the README, plus the helpers the developers use.
PRESET ?= dev
BUILD  := build/$(PRESET)
BIN    := $(BUILD)/app/ellittico

.PHONY: all deps configure build test run bench assets screenshot package clean

all: build

deps:
	@tools/ensure_packages.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build --preset $(PRESET)

test: build
	QT_QPA_PLATFORM=offscreen ctest --preset $(PRESET)

run: build
	$(BIN)

bench: build
	$(BUILD)/bench/ellittico_bench

clean:
	rm -rf build
