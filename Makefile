.PHONY: test bench

test:
	cmake --preset linux -DOSTREL_TESTS=ON
	cmake --build build/linux
	ctest --test-dir build/linux --output-on-failure

bench:
	cmake --preset linux -DOSTREL_TESTS=ON
	cmake --build build/linux --target engine_bench
	build/linux/engine_bench
