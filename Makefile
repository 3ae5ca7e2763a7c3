# The two commands of the project:
#   make run   builds the tool and the engine, binds examples/tour.bas and runs it
#   make test  builds and runs every test, also under the sanitizers and
#              under Wine, and runs each fuzzing harness briefly
#   make fuzz  builds the fuzzing harnesses and runs each for FUZZ_SECONDS
# and for installing it:
#   make install [PREFIX=/usr/local] [DESTDIR=]   make uninstall (same variables)
#   make package                                  a Debian package in $(BUILD)/
# and for who changes a table (keywords, constants, opcodes):
#   make generate  rewrites docs/constants.md, docs/keywords.md and editors/
BUILD      ?= build
ASAN_BUILD ?= build-asan
WINDOWS_BUILD ?= build-windows
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 10
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
DESTDIR    ?=
PACKAGES   := cmake ninja-build g++ libgtest-dev python3 libffi-dev pkg-config libasound2-dev dpkg-dev vim-nox \
              g++-mingw-w64-x86-64 googletest wine64 xvfb xdotool clang-14 libfuzzer-14-dev

.PHONY: all run test deps editor-deps build build-asan tool configure install uninstall package generate windows build-fuzz fuzz clean

all: build

# Missing packages are installed with apt-get, through sudo for a user who
# is not root; when neither can, the list of what is needed is printed.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	[ -z "$$missing" ] && exit 0; \
	sudo=""; \
	if [ "$$(id -u)" -ne 0 ]; then \
	  if command -v sudo >/dev/null 2>&1; then sudo=sudo; else \
	    echo "linerun needs these packages:$$missing"; \
	    echo "install them as root: apt-get install$$missing"; exit 1; fi; \
	fi; \
	echo "installing:$$missing"; \
	$$sudo apt-get update -qq && \
	$$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing || { \
	  echo "could not install the packages linerun needs:$$missing"; \
	  echo "install them as root: apt-get install$$missing"; exit 1; }

# The TextMate grammar test runs on Node; npm comes with Debian's nodejs
# packaging or beside it, and installs the test tool from editors/'s lock file.
editor-deps:
	@command -v npm >/dev/null 2>&1 || { apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq nodejs npm; }
	@[ editors/node_modules/.package-lock.json -nt editors/package-lock.json ] || \
	  (cd editors && npm ci --no-audit --no-fund --silent)

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINERUN_WERROR=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINERUN_SANITIZE=ON -DLINERUN_VERIFY=ON \
	  -DLINERUN_WERROR=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The build directory is configured once; after that its own build files
# notice changes to CMakeLists.txt.
configure: deps
	@[ -f $(BUILD)/build.ninja ] || \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Only what running a program needs: the tool and the engine it binds.
tool: configure
	cmake --build $(BUILD) -j $(JOBS) --target linerun linerun-stub

run: tool
	$(BUILD)/linerun build examples/tour.bas -o $(BUILD)/tour
	$(BUILD)/tour

install: tool
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# What `install` puts down, found by installing into a scratch directory
# (the install manifest holds only the latest install, which may have gone
# elsewhere); directories of linerun's own are removed once empty.
uninstall:
	@[ -f $(BUILD)/cmake_install.cmake ] || { echo "no build in $(BUILD) to uninstall from"; exit 1; }
	@scratch=$$(mktemp -d) && \
	DESTDIR="$$scratch" cmake --install $(BUILD) --prefix "$(PREFIX)" >/dev/null && \
	(cd "$$scratch" && find . ! -type d) | while read -r f; do \
	  rm -fv "$(DESTDIR)$${f#.}"; done; \
	(cd "$$scratch" && find . -depth -type d -path '*/linerun*') | while read -r d; do \
	  rmdir "$(DESTDIR)$${d#.}" 2>/dev/null || true; done; \
	rm -rf "$$scratch"

package: tool
	cd $(BUILD) && cpack -G DEB

generate: build
	tools/generate/generated_files.sh $(BUILD)/linerun-generate

# The Windows x64 executables (tool and stub), cross-built with mingw-w64.
# Its tests run under Wine; they also bind with the Linux tool of $(BUILD).
windows: deps
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINERUN_WERROR=ON \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DLINERUN_HOST_TOOL=$(CURDIR)/$(BUILD)/linerun >/dev/null
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The fuzzing harnesses (tests/fuzz) need clang; the build also shows that
# clang accepts the code with the project's warnings.
build-fuzz: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINERUN_WERROR=ON \
	  -DLINERUN_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

fuzz: build-fuzz
	tests/fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The fuzzing smoke run comes first, so that the test summaries close the log.
test: build build-asan editor-deps windows build-fuzz
	# Each harness over its seeds and a few seconds more, from a fresh corpus.
	FUZZ_SMOKE=1 tests/fuzz/run_fuzzers.sh $(FUZZ_BUILD) 3
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WINDOWS_BUILD) $(FUZZ_BUILD)
