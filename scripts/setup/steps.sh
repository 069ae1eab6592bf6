# Part of setup.sh: progress, the log, and products that are either whole or absent.

scratch=$deps/scratch
current_step=

begin_steps() {
    mkdir -p "$deps"
    exec 3>&2 9>"$deps/setup.lock"
    if ! flock --nonblock 9; then
        say "Waiting for another set-up to finish"
        flock 9
    fi
    rm -rf "$scratch"
    trap end_steps EXIT
}

end_steps() {
    if [[ -n $current_step ]]; then
        say "FAILED: $current_step. The end of $log:"
        tail -n 20 "$log" | sed 's/^/    /' >&3
    fi
    rm -rf "$scratch"
}

# Reaches the terminal even from within a step.
say() {
    echo "[set-up] $*" >&3
}

fail() {
    echo "$*" >&2
    exit 1
}

# step DESCRIPTION COMMAND...
# Runs the command with its output in the log. Steps may nest; a failure names the innermost.
step() {
    local outer_step=$current_step
    current_step=$1
    shift
    say "$current_step"
    echo "==== $current_step" >>"$log"
    "$@" >>"$log" 2>&1 9>&-
    current_step=$outer_step
}

# Changes with the text of a recipe, with its arguments, and with the content of those that are files.
fingerprint() {
    local recipe=$1 argument
    shift
    {
        declare -f "$recipe"
        for argument; do
            if [[ $argument == /* ]]; then cat "$argument"; else echo "$argument"; fi
        done
    } | sha256sum
}

# provide FOLDER DESCRIPTION RECIPE ARGUMENT...
# Makes .deps/FOLDER unless it was made by the same recipe from the same arguments.
provide() {
    local folder=$1 description=$2 stamp
    shift 2
    stamp=$(fingerprint "$@")
    if [[ ! -f $deps/$folder/.stamp || $(<"$deps/$folder/.stamp") != "$stamp" ]]; then
        prepare_downloads
        step "Preparing $description" make_product "$folder" "$stamp" "$@"
    fi
}

# A recipe runs in an empty folder and fills $product, which takes its place by a rename once it is whole.
make_product() {
    local folder=$1 stamp=$2
    local work=$scratch/$folder
    local product=$work/product
    shift 2
    mkdir -p "$product"
    (
        cd "$work"
        "$@"
    )
    echo "$stamp" >"$product/.stamp"
    if [[ -e $deps/$folder ]]; then mv "$deps/$folder" "$work/outdated"; fi
    mv "$product" "$deps/$folder"
}
