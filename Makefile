# Shorthands over the scripts and the CMake presets.
.PHONY: run test bench fuzz format
run:
	scripts/run
test:
	scripts/test
bench:
	scripts/bench
fuzz:
	scripts/fuzz 600
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
