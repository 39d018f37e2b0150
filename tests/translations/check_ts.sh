#!/usr/bin/env bash
# Every text a program shows is in each of its .ts files, translated: lupdate reads the current
# sources into a copy of each .ts file (the files themselves are left alone), and the check fails
# on a text the copy gained or that is still unfinished (not yet translated) and on a text whose
# source has left the program (vanished), naming each.
#
# Usage: bash check_ts.sh LUPDATE TOP-FOLDER SOURCE-LIST TS-FILE...
#   SOURCE-LIST is a file naming the sources lupdate reads for these .ts files, one a line, as
#   resources/translations/CMakeLists.txt writes it; TOP-FOLDER is where includes are looked up.
set -euo pipefail

lupdate=${1:?usage: bash check_ts.sh LUPDATE TOP-FOLDER SOURCE-LIST TS-FILE...}
top=${2:?usage: bash check_ts.sh LUPDATE TOP-FOLDER SOURCE-LIST TS-FILE...}
sources=${3:?usage: bash check_ts.sh LUPDATE TOP-FOLDER SOURCE-LIST TS-FILE...}
shift 3
(($# > 0)) || { echo "check_ts: no .ts file given" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT

missing=0
vanished=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # The same options as the update_translations target, but keeping what left the sources, so
    # that it can be told.
    "$lupdate" -silent -locations none -I "$top" "@$sources" -ts "$copy" 2>"$work/lupdate.err" ||
        { cat "$work/lupdate.err" >&2; exit 2; }
    # One line per message: its kind of translation and its source text.
    report=$(python3 - "$copy" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

def text(element):
    value = element.text or ''
    for child in element:
        value += chr(int(child.get('value', 'x0').lstrip('x'), 16)) if child.tag == 'byte' else ''
        value += child.tail or ''
    return value.replace('\r', '\\r').replace('\n', '\\n')

for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        kind = translation.get('type', '') if translation is not None else 'unfinished'
        forms = [translation] if message.get('numerus') != 'yes' else list(translation)
        if not kind and any(not (form.text or '').strip() for form in forms):
            kind = 'unfinished'
        print(f"{kind or 'done'}\t{name}: {text(message.find('source'))}")
PYTHON
)
    while IFS=$'\t' read -r kind what; do
        case $kind in
        unfinished)
            echo "$ts: not translated: $what"
            missing=$((missing + 1))
            ;;
        vanished | obsolete)
            echo "$ts: no longer in the sources: $what"
            vanished=$((vanished + 1))
            ;;
        esac
    done <<<"$report"
    echo "$ts: $(grep -c '^done' <<<"$report") texts translated"
done

if ((missing + vanished > 0)); then
    echo "FAILED: $missing missing or unfinished, $vanished vanished"
    echo "Bring the files up to date with: cmake --build build --target update_translations"
    echo "then translate what is new in Qt Linguist (see the README, Languages)."
    exit 1
fi
echo "every text translated"
