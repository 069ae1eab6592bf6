# The front door. CMakePresets.json says what each target is; scripts/setup.sh installs whatever is missing.

TARGETS := linux windows-x64 windows-x86
SANITIZED := linux-asan linux-tsan
SOURCES = $(shell find bench editor engine platform processor tests tools -name '*.h' -o -name '*.cpp')

.PHONY: all test bench artwork format check-format set-up-build set-up-test set-up-artwork
.NOTPARALLEL: # Ninja uses every core by itself
.SILENT:

all: set-up-build $(TARGETS:%=library-%)
	echo "==== Levelling a test signal"
	build/linux/test-host level build/linux/Ostrel.so
	echo "The libraries:"
	printf '  %s\n' build/windows-x64/Ostrel.dll build/windows-x86/Ostrel.dll build/linux/Ostrel.so

# Every target is built before any is tested, since one test compares the three libraries.
test: set-up-test check-format $(addprefix programs-,$(TARGETS) $(SANITIZED)) $(addprefix test-,$(TARGETS) $(SANITIZED))
	echo "==== All tests passed"

bench: set-up-test programs-linux
	build/linux/engine_bench --benchmark_counters_tabular=true
	tests/sandbox.sh build/linux/editor_bench --benchmark_counters_tabular=true

artwork: set-up-artwork
	/usr/bin/python3 tools/artwork/generate.py

format: set-up-test
	clang-format -i $(SOURCES)

check-format:
	echo "==== Checking the formatting (make format mends it)"
	clang-format --dry-run --Werror $(SOURCES)

set-up-build set-up-test set-up-artwork: set-up-%:
	scripts/setup.sh $*

library-%:
	echo "==== Building $*"
	cmake --preset $* --no-warn-unused-cli >/dev/null
	cmake --build build/$* --target library test-host

programs-%:
	echo "==== Building $* with its tests"
	cmake --preset $* --no-warn-unused-cli -DOSTREL_TESTS=ON >/dev/null
	cmake --build build/$*

test-%:
	echo "==== Testing $*"
	ctest --preset $*
