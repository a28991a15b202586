# What of the test set this machine can run, by its processor: read by install-deps.sh, to
# install only what can be used here, and by test.sh, to say why a block is not run.
# Sourced, not run.

# The Debian architecture of this machine: amd64, arm64, armhf...
machine_arch=$(dpkg --print-architecture)

# The blocks that build the core for one processor: block, Debian architecture, GNU triple.
core_blocks=(
    aarch64:arm64:aarch64-linux-gnu
    armhf:armhf:arm-linux-gnueabihf
    s390x:s390x:s390x-linux-gnu
)
# Debian 12 packages cross compilers to the other processors for these machines alone (on
# armhf, for one, there is no g++-aarch64-linux-gnu and no g++-s390x-linux-gnu).
cross_machines=(amd64 arm64)

core_block_field() {  # core_block_field BLOCK FIELD(2 architecture, 3 triple)
    local entry
    for entry in "${core_blocks[@]}"; do
        if [ "${entry%%:*}" = "$1" ]; then
            cut -d: -f"$2" <<<"$entry"
            return
        fi
    done
}

# The packages a block needs on this machine beyond the rest of the test set; nothing when it
# cannot run here. For its own processor the native g++ is the compiler (it answers to the
# triple's name too), so nothing more is needed.
block_packages() {
    local arch
    case "$1" in
        windows)
            [ "$machine_arch" = amd64 ] && echo g++-mingw-w64-x86-64-posix wine64
            ;;
        *)
            arch=$(core_block_field "$1" 2)
            if [ -n "$arch" ] && [ "$arch" != "$machine_arch" ] &&
                [[ " ${cross_machines[*]} " == *" $machine_arch "* ]]; then
                echo "g++-$(core_block_field "$1" 3)" qemu-user-static
            fi
            ;;
    esac
    return 0
}

# Why a block cannot run on this machine; nothing when it can.
block_unavailable() {
    local arch
    case "$1" in
        windows)
            [ "$machine_arch" = amd64 ] ||
                echo "Wine runs x86-64 Windows programs on an amd64 machine only, this is $machine_arch"
            ;;
        *)
            arch=$(core_block_field "$1" 2)
            if [ -n "$arch" ] && [ "$arch" != "$machine_arch" ] &&
                [[ " ${cross_machines[*]} " != *" $machine_arch "* ]]; then
                echo "cross compilers are installed on ${cross_machines[*]} machines only, this is $machine_arch"
            fi
            ;;
    esac
    return 0
}
