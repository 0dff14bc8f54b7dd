# Orrery+ set-up and build. `make` installs what is missing, builds the IDE program and its two
# libraries in Release and lays out build/program/; `make run` then starts the IDE there;
# `make build` builds everything, every test suite and benchmark too; `make test` builds
# everything and runs every test; `make format` lays out the tracked sources as .clang-format
# says and `make format-check` fails naming the files that differ from it.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
PACKAGES   := $(shell sed -e 's/\#.*//' .ci/packages.txt)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure program build run test test-asan bench fuzz format format-check clean

all: program

# Installs only what is missing: nothing happens (not even apt-get update) when all is there.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target orrery_program

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: program
	@if [ ! -x $(BUILD)/program/Orreryide ]; then \
	  echo "The IDE program is not built yet: there is no $(BUILD)/program/Orreryide to start."; exit 1; \
	fi
	cd $(BUILD)/program && ./Orreryide

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Everything again, with AddressSanitizer and UndefinedBehaviorSanitizer: the libraries, the IDE
# program, every suite and the runs of the real program (smoke test and acceptance steps), whose
# processes inherit the options below. Leak reports are off: Qt keeps memory until exit.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DORRERY_SANITIZE=ON -DORRERY_WITH_IDE=ON -DORRERY_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target run_bench

fuzz: deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORRERY_FUZZ=ON -DORRERY_WITH_IDE=OFF -DORRERY_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target run_fuzz

# The formatter CI pins (Debian's clang-format-14), else whichever clang-format is on the PATH.
# Looked up when a recipe runs, so a formatter `deps` has just installed is found.
CLANG_FORMAT ?= $(shell command -v clang-format-14 || echo clang-format)
FORMATTED_SOURCES := git ls-files -z '*.cpp' '*.h' '*.c'

format: deps
	$(FORMATTED_SOURCES) | xargs -0 $(CLANG_FORMAT) -i

format-check: deps
	@report=$$($(FORMATTED_SOURCES) | xargs -0 $(CLANG_FORMAT) --dry-run -Werror 2>&1) && exit 0; \
	files=$$(printf '%s\n' "$$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u); \
	if [ -z "$$files" ]; then printf '%s\n' "$$report"; echo "$(CLANG_FORMAT) could not check the sources."; exit 1; fi; \
	echo "These files differ from the layout .clang-format gives them (make format rewrites them):"; \
	printf '%s\n' "$$files" | sed 's/^/  /'; \
	exit 1

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
