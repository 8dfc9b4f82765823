# Front door of the project: `make run` shows the widget at work, `make test`
# builds everything and runs the whole suite.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: run test build configure bootstrap asan tsan fuzz clean

run: build
	scripts/run-demo $(BUILD_DIR)

test: build
	ctest --preset $(PRESET)

asan:
	$(MAKE) test PRESET=asan

tsan:
	$(MAKE) test PRESET=tsan

# Builds the fuzzing harnesses with AFL++ and runs a campaign of FUZZ_SECONDS
# per harness (all of them, or those named in FUZZ_HARNESSES); crashes land in
# fuzz/corpus/<harness>/ and the figures in build/fuzz/campaign.txt.
FUZZ_SECONDS ?= 600
FUZZ_HARNESSES ?=
fuzz: bootstrap
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/fuzz-campaign build/fuzz $(FUZZ_SECONDS) $(FUZZ_HARNESSES)

build: configure
	cmake --build --preset $(PRESET)

configure: bootstrap
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

bootstrap:
	@scripts/bootstrap

clean:
	rm -rf build
