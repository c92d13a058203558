#!/bin/bash
# Runs orbilog-cli's bash completion on typed command lines and compares
# what it offers with what it should. Usage: completion_test.sh COMPLETION_FILE

helpers=/usr/share/bash-completion/bash_completion
completion=${1:?usage: completion_test.sh COMPLETION_FILE}

if [[ ! -r $helpers ]]; then
    echo "skipped: $helpers is missing (package bash-completion)"
    exit 0
fi
if [[ ! -r $completion ]]; then
    echo "FAIL: cannot read $completion"
    exit 1
fi

# shellcheck source=/dev/null
source "$helpers"
# shellcheck source=/dev/null
source "$completion"

failures=0

if [[ $(complete -p orbilog-cli 2>/dev/null) != *"-F _orbilog_cli"* ]]; then
    echo "FAIL: orbilog-cli is not completed by _orbilog_cli"
    failures=$((failures + 1))
fi

scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/a.obw" "$scratch/b.obd" "$scratch/c.txt" "$scratch/e.BIN"
mkdir "$scratch/folder"
cd "$scratch" || exit 1

# What the completion offers for LINE, the cursor at its end, sorted and
# joined by spaces. The word list is split as bash splits it, "=" a word of
# its own; _init_completion reads COMP_LINE and COMP_POINT as well.
offered() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _orbilog_cli
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ' -
}

# The line typed | what must be offered, in LC_ALL=C order.
cases=(
    'orbilog-cli |angles check convert diff dump export format import lint update'
    'orbilog-cli con|convert'
    'orbilog-cli -|--help --version'
    'orbilog-cli update a.obw -|--add-new --dry-run --from --help --keep-missing --only --timeout -o'
    'orbilog-cli convert a.obw --strict -|--help --medium -o'
    'orbilog-cli lint a.obw --|--help --ignore'
    'orbilog-cli dump e.BIN --model |RX2135S RX4357S RX5173K'
    'orbilog-cli import --model=RX4|RX4357S'
    'orbilog-cli convert a.obw --medium |programmer usb'
    'orbilog-cli dump e.BIN --medium=p|programmer'
    'orbilog-cli check |a.obw b.obd folder'
    'orbilog-cli lint a.obw |a.obw b.obd folder'
    'orbilog-cli format a.obw -o |a.obw b.obd folder'
    'orbilog-cli import --model RX2135S c.txt -o |a.obw b.obd folder'
    'orbilog-cli update a.obw --from c.txt -o |a.obw b.obd folder'
    'orbilog-cli dump |e.BIN folder'
    'orbilog-cli update a.obw --from |a.obw b.obd c.txt current e.BIN folder'
    'orbilog-cli update a.obw --from cu|current'
    'orbilog-cli import --model RX2135S c|c.txt current'
    'orbilog-cli update a.obw --timeout |'
    'orbilog-cli update a.obw --timeout 5 --from c.txt -|--add-new --dry-run --from --help --keep-missing --only -o'
    'orbilog-cli angles |a.obw b.obd folder'
    'orbilog-cli angles a.obw -|--at --help'
)

for entry in "${cases[@]}"; do
    line=${entry%%|*}
    want=${entry#*|}
    got=$(offered "$line")
    if [[ $got != "$want" ]]; then
        echo "FAIL: [$line] offers [$got], not [$want]"
        failures=$((failures + 1))
    fi
done

if ((failures)); then
    echo "$failures of $((${#cases[@]} + 1)) checks failed"
    exit 1
fi
echo "all $((${#cases[@]} + 1)) checks passed"
