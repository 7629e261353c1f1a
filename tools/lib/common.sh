# shellcheck shell=bash
# Sourced by the checks and the build scripts, directly or through the other files here: one way
# to give up, one way to announce a step.

# fail <message>: ends the script with status 1 after "FAIL: <message>" on standard error, and
# after what the script's own on_fail adds, when it defines one (the end of its logs, say).
fail() {
    echo "FAIL: $*" >&2
    if declare -F on_fail >/dev/null; then
        on_fail >&2 || true
    fi
    exit 1
}

# say <text>: a step of a long run.
say() { printf '== %s\n' "$*"; }

# run_stages "<default stages>" [stage...]: runs the stages named, or the defaults when none is,
# through the calling script's case_stage, and says how long each took.
run_stages() {
    local defaults=$1 stage start
    shift
    local stages=("$@")
    [ ${#stages[@]} -gt 0 ] || read -r -a stages <<<"$defaults"
    for stage in "${stages[@]}"; do
        start=$SECONDS
        case_stage "$stage"
        say "$stage done in $((SECONDS - start)) s"
    done
}
