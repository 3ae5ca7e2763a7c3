# The two commands of the project:
#   make run   builds everything, binds examples/tour.bas and runs it
#   make test  builds and runs every test, also under the sanitizers
# and a third for who changes a table (keywords, constants, opcodes):
#   make generate  rewrites docs/constants.md, docs/keywords.md and editors/
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := cmake ninja-build g++ libgtest-dev python3 libffi-dev pkg-config libasound2-dev vim-nox

.PHONY: all run test deps editor-deps build build-asan generate clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

# The TextMate grammar test runs on Node; npm comes with Debian's nodejs
# packaging or beside it, and installs the test tool from editors/'s lock file.
editor-deps:
	@command -v npm >/dev/null 2>&1 || { apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq nodejs npm; }
	@[ editors/node_modules/.package-lock.json -nt editors/package-lock.json ] || \
	  (cd editors && npm ci --no-audit --no-fund --silent)

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINERUN_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	$(BUILD)/linerun build examples/tour.bas -o $(BUILD)/tour
	$(BUILD)/tour

generate: build
	tools/generate/generated_files.sh $(BUILD)/linerun-generate

test: build build-asan editor-deps
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
