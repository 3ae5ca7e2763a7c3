# The two commands of the project:
#   make run   builds everything, binds examples/tour.bas and runs it
#   make test  builds and runs every test, also under the sanitizers
BUILD      ?= build
ASAN_BUILD ?= build-asan
WINDOWS_BUILD ?= build-windows
JOBS       ?= $(shell nproc)
PACKAGES   := cmake ninja-build g++ libgtest-dev python3 libffi-dev pkg-config libasound2-dev \
              g++-mingw-w64-x86-64 googletest wine64 xvfb xdotool

.PHONY: all run test deps build build-asan windows clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINERUN_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The Windows x64 executables (tool and stub), cross-built with mingw-w64.
# Its tests run under Wine; they also bind with the Linux tool of $(BUILD).
windows: deps
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DLINERUN_HOST_TOOL=$(CURDIR)/$(BUILD)/linerun >/dev/null
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

run: build
	$(BUILD)/linerun build examples/tour.bas -o $(BUILD)/tour
	$(BUILD)/tour

test: build build-asan windows
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WINDOWS_BUILD)
