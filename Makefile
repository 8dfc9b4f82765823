# Front door of the project: `make run` shows the widget at work, `make test`
# builds everything and runs the whole suite, `make install` installs the
# libraries under PREFIX (DESTDIR is honoured).
PRESET ?= default
PREFIX ?= /usr/local
BUILD_DIR := build/$(PRESET)

.PHONY: run test install build configure bootstrap asan tsan fuzz clean hud-preview

run: build
	scripts/run-demo $(BUILD_DIR)

test: build
	ctest --preset $(PRESET)

# Contact sheets of the HUD's animations, the HUD and the alerts, as PNG files under $(BUILD_DIR)/hud-preview.
hud-preview: configure
	cmake --build --preset $(PRESET) --target hud-preview
	$(BUILD_DIR)/bin/hud-preview --out $(BUILD_DIR)/hud-preview

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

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
