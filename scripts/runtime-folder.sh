# shellcheck shell=bash
# Sourced by the scripts. A program keeps its sockets and locks in the user's runtime
# folder (XDG_RUNTIME_DIR, private to the user: mode 0700); a machine started without a
# desktop login has none, and Qt warns about it at every start.

# Makes a new private runtime folder (mktemp -d makes it 0700) and hands it to the
# processes the script starts from now on. The caller removes it.
private_runtime_folder() {
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
}

# A private runtime folder when none is set, removed when the script ends (it takes the
# script's EXIT trap).
runtime_folder_unless_set() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    private_runtime_folder
    # shellcheck disable=SC2064 # the folder is named now, once
    trap "rm -rf $(printf '%q' "$XDG_RUNTIME_DIR")" EXIT
  fi
}
