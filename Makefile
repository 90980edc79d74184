# Shorthands over the scripts and the CMake presets.
.PHONY: run test fast bench fuzz package format
run:
	scripts/run
test:
	scripts/test
fast:
	cmake --preset dev && cmake --build --preset dev && ctest --preset fast
bench:
	scripts/bench
fuzz:
	scripts/fuzz 600
package:
	cmake --workflow --preset package
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
