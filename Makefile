# Front door of the project: `make run` shows the widget at work (building and
# installing only what the demo needs), `make test` builds everything and runs
# the whole suite, `make install` installs the libraries under PREFIX (DESTDIR
# is honoured).
PRESET ?= default
PREFIX ?= /usr/local
BUILD_DIR := build/$(PRESET)

.PHONY: run demo test docs install build configure configure-demo bootstrap bootstrap-demo asan tsan fuzz clean hud-preview companion

run: demo
	scripts/run-demo $(BUILD_DIR)

# The extension, the demo backend and their libraries (in a tree configured
# for everything, also the engine modules that go with the front libraries).
demo: configure-demo
	cmake --build --preset $(PRESET) --target demo

test: build
	ctest --preset $(PRESET)

# The API reference of the installed headers, as HTML under $(BUILD_DIR)/docs/html;
# a header left undocumented fails it.
docs: configure
	cmake --build --preset $(PRESET) --target docs

# Contact sheets of the HUD's animations, the HUD and the alerts, as PNG files under $(BUILD_DIR)/hud-preview.
hud-preview: configure
	cmake --build --preset $(PRESET) --target hud-preview
	$(BUILD_DIR)/bin/hud-preview --out $(BUILD_DIR)/hud-preview

# The companion example app on this desktop: the package installed under
# $(BUILD_DIR)/companion/stage, the example built against it as an outside
# project would, then started; it runs until its window is closed.
COMPANION_DIR := $(CURDIR)/$(BUILD_DIR)/companion
companion: build
	mkdir -p $(COMPANION_DIR)
	tests/install/outside-project.sh install $(BUILD_DIR) $(COMPANION_DIR)/stage /opt/zel \
		"$$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' $(BUILD_DIR)/CMakeCache.txt)" $(CURDIR)
	tests/install/outside-project.sh build $(COMPANION_DIR)/stage/opt/zel examples/companion $(COMPANION_DIR)/app
	$(COMPANION_DIR)/app/companion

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

# A tree first configured for the demo alone is widened to everything here;
# the objects built for the demo are kept.
configure: bootstrap
	@grep -qs '^DEWDROP_DEMO_ONLY:BOOL=OFF$$' $(BUILD_DIR)/CMakeCache.txt || cmake --preset $(PRESET) -DDEWDROP_DEMO_ONLY=OFF

configure-demo: bootstrap-demo
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET) -DDEWDROP_DEMO_ONLY=ON

bootstrap:
	@scripts/bootstrap

bootstrap-demo:
	@scripts/bootstrap --demo

clean:
	rm -rf build
