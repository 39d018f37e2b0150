#!/usr/bin/env bash
# Both real programs started in each language the way a desktop asks for it, by LANGUAGE or by
# LANG alone: their window titles must be translated, and the practice program's log must stay in
# English. Screenshots of the windows are kept in ZIZOD_SCREENSHOT_DIR when that is set.
#
# Usage: bash test_languages.sh PATH-TO-ZizodAved PATH-TO-ZizodAvedProgress

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

progress=${2:?usage: bash test_languages.sh PATH-TO-ZizodAved PATH-TO-ZizodAvedProgress}
[[ -x $progress ]] || { echo "not an executable: $progress" >&2; exit 1; }
e2e_setup "$1"
practice=$E2E_EXE

# e2e_shot WINDOW NAME: a picture of a window.
e2e_shot()
{
    import -window "$1" "$E2E_TMP/$2.png" || e2e_fail "no screenshot of $2"
    if [[ -n ${ZIZOD_SCREENSHOT_DIR:-} ]]; then
        mkdir -p "$ZIZOD_SCREENSHOT_DIR"
        cp "$E2E_TMP/$2.png" "$ZIZOD_SCREENSHOT_DIR/"
    fi
}

# e2e_stop: ends the program started last.
e2e_stop()
{
    kill "$E2E_APP_PID" 2>/dev/null || true
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=""
}

# Language, how the desktop asks for it, and the titles expected. Outside ASCII (the French no-break
# space before a colon, the è) the patterns take any characters: the title comes in another encoding.
while IFS='|' read -r language variable value practice_title progress_title; do
    e2e_note "$language: $variable=$value"
    unset LANGUAGE LANG
    if [[ $variable == LANG ]]; then
        # A desktop that sets only LANG: no LC_ALL in the way.
        unset LC_ALL
    else
        export LC_ALL=C.UTF-8
    fi
    export "$variable=$value"

    rm -f "$E2E_LOG"
    E2E_EXE=$practice
    e2e_start_with_name Ana "^Bexo's Math\$" "$practice_title"
    e2e_wait_log_line "Currently in: Addition Mode."
    grep -q "^Test Started: .* (User: Ana)"$'\r'"\$" "$E2E_LOG" ||
        e2e_fail "no English test start record in the $language log"
    e2e_shot "$E2E_WINDOW" "e2e-practice-$language"
    e2e_stop

    E2E_EXE=$progress
    e2e_start_program
    e2e_wait_window "$progress_title"
    e2e_shot "$E2E_WINDOW" "e2e-progress-$language"
    e2e_stop
done <<'LANGUAGES'
en|LANGUAGE|en_US|^Bexo's Math - Current User: Ana$|^Bexo's Math Progress$
es|LANGUAGE|es_ES:en|^Bexo's Math - Usuario: Ana$|^Progreso en Bexo's Math$
fr|LANG|fr_FR.UTF-8|^Bexo's Math - Utilisateur.+: Ana$|^Progr.+s dans Bexo's Math$
de|LANGUAGE|de_AT:de|^Bexo's Math - Benutzer: Ana$|^Fortschritt in Bexo's Math$
LANGUAGES

e2e_note "every language passed"
