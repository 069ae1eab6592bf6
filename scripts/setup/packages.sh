# Part of setup.sh: installing Debian 12's packages, and downloading others without installing them.

keyring=/usr/share/keyrings/debian-archive-keyring.gpg
first_keyring_with_debian_13=2023.3+deb12u2
private_apt_folder=$scratch/apt
lists_are_fresh=false

as_root() {
    if ((EUID == 0)); then
        env DEBIAN_FRONTEND=noninteractive "$@"
    elif command -v sudo >/dev/null; then
        sudo env DEBIAN_FRONTEND=noninteractive "$@"
    else
        fail "Installing packages needs root or sudo."
    fi
}

system_apt() {
    as_root apt-get -o DPkg::Lock::Timeout=600 --yes "$@"
}

refresh_lists() {
    if ! $lists_are_fresh; then
        # One broken source of the user's makes apt fail, though Debian's own lists may be all we need.
        system_apt update || say "Warning: not every package list could be updated; going on with those at hand"
        lists_are_fresh=true
    fi
}

missing_packages() {
    local states package
    # dpkg-query fails when it has never heard of a package, but still reports on the others.
    states=$(dpkg-query --show --showformat ' ${Package}:${Architecture}=${db:Status-Status} ' "$@" 2>/dev/null) || true
    for package; do
        [[ $states =~ " $package"(:all|:amd64)?"=installed " ]] || echo "$package"
    done
}

apt_install() {
    if [[ $* == *:i386* && $(dpkg --print-foreign-architectures) != *i386* ]]; then
        as_root dpkg --add-architecture i386
        lists_are_fresh=false
    fi
    refresh_lists
    if ! system_apt install --no-install-recommends --no-remove "$@"; then
        say "That failed; finishing any interrupted installation and trying once more"
        as_root dpkg --configure --pending || system_apt install --fix-broken --no-remove
        system_apt install --no-install-recommends --no-remove "$@"
    fi
}

install_packages() {
    local missing
    command -v dpkg-query >/dev/null || fail "This set-up needs Debian 12."
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]} > 0)); then
        step "Installing ${missing[*]}" apt_install "${missing[@]}"
    fi
}

configured_mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Codename: bookworm' | sed -n 1p
}

# An apt with sources, lists and cache of its own: the system never learns of Debian 13.
private_apt() {
    apt-get --config-file "$private_apt_folder/apt.conf" "$@"
}

create_private_apt() {
    local mirror
    [[ -n $(configured_mirror) ]] || refresh_lists
    mirror=$(configured_mirror)
    [[ -n $mirror ]] || fail "apt has no source for Debian 12 (bookworm), so there is no mirror to download from."

    mkdir -p "$private_apt_folder"/{lists/partial,cache/archives/partial,empty}
    cat >"$private_apt_folder/sources.list" <<END
deb [arch=amd64 signed-by=$keyring] $mirror trixie main
deb-src [signed-by=$keyring] $mirror bookworm main
END
    cat >"$private_apt_folder/apt.conf" <<END
Dir::Etc::sourcelist "$private_apt_folder/sources.list";
Dir::Etc::sourceparts "$private_apt_folder/empty";
Dir::Etc::preferences "/dev/null";
Dir::Etc::preferencesparts "$private_apt_folder/empty";
Dir::State::lists "$private_apt_folder/lists";
Dir::State::status "/dev/null";
Dir::Cache "$private_apt_folder/cache";
Acquire::Languages "none";
Acquire::AllowInsecureRepositories "false";
APT::Get::AllowUnauthenticated "false";
APT::Default-Release "";
#clear APT::Update::Post-Invoke;
#clear APT::Update::Post-Invoke-Success;
END
    private_apt update --error-on=any
}

prepare_downloads() {
    local keyring_version
    [[ ! -d $private_apt_folder ]] || return 0
    keyring_version=$(dpkg-query --show --showformat '${Version}' debian-archive-keyring)
    if dpkg --compare-versions "$keyring_version" lt "$first_keyring_with_debian_13"; then
        step "Upgrading Debian's archive keyring" apt_install debian-archive-keyring
    fi
    step "Fetching Debian 13's signed package list" create_private_apt
}

# unpack_package NAME [VERSION]
# Unpacks a Debian 13 package into ./package. Its upstream version must be VERSION, or VERSION.something.
unpack_package() {
    local name=$1 wanted=${2-} found
    private_apt download "$name"
    found=$(dpkg-deb --field "$name"_*.deb Version)
    [[ -z $wanted || ${found#*:} == "$wanted"[-+.]* ]] || fail "$name is at version $found, not $wanted."
    dpkg-deb --extract "$name"_*.deb package
}

# Unpacks the sources of a Debian 12 package, with Debian's fixes applied, into ./NAME.
unpack_source() {
    private_apt source --download-only "$1"
    dpkg-source --extract "$1"_*.dsc "$1"
}
