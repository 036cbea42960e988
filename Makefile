# Set-up, build and test commands. Every Debian package the project needs is
# listed once, here.
PACKAGES := build-essential cmake ninja-build pkg-config ccache \
	libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev \
	librecast-dev libsdl2-dev libepoxy-dev libimgui-dev libstb-dev \
	fonts-wqy-microhei xvfb xauth libgl1-mesa-dri \
	libcurl4-openssl-dev libcpp-httplib-dev libnotify-dev \
	desktop-file-utils time

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
JOBS := $(shell nproc)
ARGS ?=
CMAKE_FLAGS := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
endif

.PHONY: deps build run test bench clean

deps:
	@missing=""; for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build/release/build.ninja: | deps
	cmake -S . -B build/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release

build/asan/build.ninja: | deps
	cmake -S . -B build/asan $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DARENA_SANITIZE=ON

build: deps build/release/build.ninja
	cmake --build build/release --target arena

run: build
	./build/release/src/app/arena $(ARGS)

# The suite runs in both builds: the sanitizers catch memory faults, the
# release build catches tests that only pass at sanitizer speed or allocation.
test: deps build/asan/build.ninja build/release/build.ninja
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)
	cmake --build build/release -j $(JOBS)
	cd build/release && ctest --output-on-failure -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build build/release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done
	@echo "== whole careers"; sh bench/career_speed.sh build/release 0

# The installed game: the binary, its content, the launcher entry and its
# icon under PREFIX, in the XDG places (`sudo make install` for /usr/local).
PREFIX ?= /usr/local
.PHONY: install package
install: deps build/release/build.ninja
	cmake --build build/release --target arena arena_icon_png
	cmake --install build/release --prefix $(PREFIX)

# The same tree as a Debian package, in build/release/package/.
package: deps build/release/build.ninja
	cmake --build build/release --target arena arena_icon_png
	cd build/release && cpack --config CPackConfig.cmake

# The fuzz build: clang with libFuzzer and the sanitizers, its own packages
# (clang 16: the first of Debian's that has std::source_location).
# Each target runs for FUZZ_SECONDS from its seed corpus in fuzz/corpus
# (left as it is: what the fuzzer finds goes to build/fuzz/corpus); an input
# that fails is kept as build/fuzz/crashes/<target>-*. `make test` replays
# the seed corpora without clang.
FUZZ_TARGETS := settings_file game_save_text game_content scene_layout \
	remote_config_reply network_time_reply command_line
FUZZ_SECONDS ?= 600
# The save targets write a settings file per input: a memory folder keeps
# its fsync cheap.
FUZZ_TMP := $(shell [ -d /dev/shm ] && echo /dev/shm || echo /tmp)
.PHONY: fuzz
fuzz: PACKAGES += clang-16 libclang-rt-16-dev

build/fuzz/build.ninja: | deps
	cmake -S . -B build/fuzz $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARENA_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16

fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@mkdir -p build/fuzz/crashes
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p build/fuzz/corpus/$$t; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		TMPDIR=$(FUZZ_TMP) ./build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=30 \
			-artifact_prefix=build/fuzz/crashes/$$t- build/fuzz/corpus/$$t fuzz/corpus/$$t \
			> build/fuzz/$$t.log 2>&1 || { tail -60 build/fuzz/$$t.log; exit 1; }; \
		grep '^Done' build/fuzz/$$t.log; \
	done

# The soak: SOAK_MATCHES (10000) bot matches and Zombie City days in
# SOAK_JOBS (the cores) long careers under the sanitizers, one summary at the
# end; the lines and logs in build/soak, with the replays of what failed.
.PHONY: soak
soak: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS) --target arena
	tools/soak.sh build/asan/src/app/arena build/soak

clean:
	rm -rf build
