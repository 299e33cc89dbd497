#!/usr/bin/env bash
# The manual pages are written by hand: every option the programs' help names (ridezuri's and each of its
# commands', ridezuri-ror's) must appear in the program's page.
# Usage: check-man-pages.sh RIDEZURI RIDEZURI-ROR PACKAGING-FOLDER
set -euo pipefail
ridezuri="$1"
ror="$2"
packaging="$3"
export LC_ALL=C
status=0

# The options a help text names: words that start with one or two dashes after a blank or a bracket.
options() {
    grep -oE '(^|[][ (,|])--?[a-z][a-z0-9-]*' | sed -E 's/^[^-]+//' | sort -u
}

# check PAGE: reads the help text from standard input.
check() {
    local page="$1" text option
    # The page as read: roff's \- is a dash, font changes are nothing.
    text="$(sed -E 's/\\-/-/g; s/\\f[BIRP]//g' "$packaging/$page")"
    for option in $(options); do
        if ! grep -qE -e "(^|[^[:alnum:]-])${option}([^[:alnum:]-]|$)" <<<"$text"; then
            echo "$page: $option is in the help but not in the manual page"
            status=1
        fi
    done
}

ridezuri_help() {
    local command
    "$ridezuri" --help
    for command in $("$ridezuri" --help | awk '/^Commands:/ { listed = 1; next } /^$/ { listed = 0 } listed { print $1 }'); do
        "$ridezuri" help "$command"
    done
}
check ridezuri.1 < <(ridezuri_help)
check ridezuri-ror.1 < <("$ror" --help)
exit $status
