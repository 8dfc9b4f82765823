#!/usr/bin/env bash
# Uses an installed package the way an outside project does.
#
#   outside-project.sh install <build> <stage> <prefix> <libdir> <source>
#       installs <build> under <prefix> with DESTDIR=<stage> and checks the
#       installed tree: every file under the stage and the prefix, one include folder of the
#       project's own, shared objects with their SONAME, package files that
#       name no folder of the build.
#   outside-project.sh cmake <prefix> <project> <work>
#       configures and builds a CMake project against <prefix>, then runs the
#       tests the project declares.
#   outside-project.sh build <prefix> <project> <work>
#       only configures and builds it.
#   outside-project.sh pkg-config <prefix> <libdir> <work> <package> <source>...
#       builds a program from the sources with no flags but those pkg-config
#       gives for <package>, then runs it.
#
# OUTSIDE_CXX, OUTSIDE_LAUNCHER, OUTSIDE_CXXFLAGS and OUTSIDE_LDFLAGS carry the
# compiler, launcher and flags of the build the package comes from.
set -euo pipefail

fail() {
    echo "outside-project: $*" >&2
    exit 1
}

cxx=${OUTSIDE_CXX:-c++}
read -r -a launcher <<<"${OUTSIDE_LAUNCHER:-}"
read -r -a cxxflags <<<"${OUTSIDE_CXXFLAGS:-}"
read -r -a ldflags <<<"${OUTSIDE_LDFLAGS:-}"

install_package() {
    local build=$1 stage=$2 prefix=$3 libdir=$4 source=$5
    rm -rf "$stage"
    DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >"$stage.log"
    local root=$stage$prefix

    # The manifest names the files at their final place, under the prefix.
    while read -r file; do
        [[ $file == "$prefix"/* && -e $stage$file ]] || fail "not installed under DESTDIR and the prefix: $file"
    done <"$build/install_manifest.txt"

    [[ "$(ls "$root/include")" == zel ]] || fail "include/ holds $(ls "$root/include" | tr '\n' ' ')"

    local library soname found=0
    for library in "$root/$libdir"/lib*.so.*.*; do
        soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
        [[ $soname == "$(basename "$library" | sed -E 's/(\.so\.[0-9]+)\..*/\1/')" ]] ||
            fail "$library has SONAME '$soname'"
        found=$((found + 1))
    done
    ((found > 0)) || fail "no shared library in $root/$libdir"

    if grep -rlF -e "$build" -e "$source" "$root/$libdir/cmake" "$root/$libdir/pkgconfig"; then
        fail "package files above name the build or source folder"
    fi
    echo "installed $found shared libraries under $root"
}

build_with_cmake() {
    local prefix=$1 project=$2 work=$3
    rm -rf "$work"
    local launcher_list
    launcher_list=$(
        IFS=';'
        echo "${launcher[*]}"
    )
    cmake -S "$project" -B "$work" -G Ninja \
        -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher_list" \
        -DCMAKE_CXX_FLAGS="${cxxflags[*]}" \
        -DCMAKE_EXE_LINKER_FLAGS="${ldflags[*]}"
    cmake --build "$work"
}

build_and_test_with_cmake() {
    build_with_cmake "$@"
    ctest --test-dir "$3" --output-on-failure
}

build_with_pkg_config() {
    local prefix=$1 libdir=$2 work=$3 package=$4
    shift 4
    mkdir -p "$work"
    local flags
    flags=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs "$package")
    echo "pkg-config --cflags --libs $package: $flags"
    # Word splitting of the flags is what a makefile does with them too.
    # shellcheck disable=SC2086
    "${launcher[@]}" "$cxx" "${cxxflags[@]}" "$@" -o "$work/$package-check" $flags "${ldflags[@]}"
    LD_LIBRARY_PATH="$prefix/$libdir" "$work/$package-check"
}

command=${1:-}
shift || true
case $command in
install) install_package "$@" ;;
cmake) build_and_test_with_cmake "$@" ;;
build) build_with_cmake "$@" ;;
pkg-config) build_with_pkg_config "$@" ;;
*) fail "usage: outside-project.sh install|cmake|build|pkg-config …" ;;
esac
