# Shorthands over the scripts and the CMake presets.
.PHONY: run test bench format
run:
	scripts/run
test:
	scripts/test
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
