# Sourced by the shell tests. check EXIT-CODE PATTERN COMMAND...: the command ends with that exit code, and what it
# prints, standard error included, matches the pattern. $line matches within one line.
line=$'[^\n]*'
failed=0

check() {
    local code=$1 pattern=$2 output
    shift 2
    output=$("$@" 2>&1)
    local ended=$?
    [ "$ended" = "$code" ] && [[ $output =~ $pattern ]] && return
    printf 'FAILED (exit %s): %s\n%s\n' "$ended" "$*" "$output"
    failed=1
}
