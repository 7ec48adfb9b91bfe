# bash completion for velmora-cli. Verbs, options, categories, units and terms
# all come from the program itself, so they follow its data folder.

# The program's answer, one entry a line; cached per argument list for the
# life of the shell, since units and terms do not change while one types.
declare -gA _velmora_cli_cache=()
_velmora_cli_ask() {
    local key="$*"
    if [[ -z ${_velmora_cli_cache[$key]+set} ]]; then
        local answer
        # A failed call (no data folder at that moment) is asked again next time.
        answer=$("$_velmora_cli_prog" "$@" 2>/dev/null) || { printf '%s\n' "$answer"; return; }
        _velmora_cli_cache[$key]=$answer
    fi
    printf '%s\n' "${_velmora_cli_cache[$key]}"
}

_velmora_cli_verbs() {
    _velmora_cli_ask --help | sed -n 's/^  velmora-cli \([a-z][a-z-]*\).*/\1/p' | sort -u
}

# Words a verb's usage lines put right after it: "rates update", "rates import".
_velmora_cli_subverbs() {
    _velmora_cli_ask "$1" --help | sed -n "s/.*velmora-cli $1 \([a-z][a-z-]*\).*/\1/p" | sort -u
}

_velmora_cli_options() {
    { _velmora_cli_ask "$1" --help | grep -o -- '--[a-z][a-z-]*'; echo --help; } | sort -u
}

# Every unit of every category, for a unit box without --category.
_velmora_cli_all_units() {
    local category
    while IFS= read -r category; do
        [[ -n $category ]] && _velmora_cli_ask units "$category"
    done < <(_velmora_cli_ask categories)
}

# Offers the lines of stdin that start with the word being typed, letter case
# aside as the program reads them. A word opened with a quote gets the names as
# they are (readline closes the quote); otherwise names with blanks or characters
# special to the shell are escaped where readline would insert them.
_velmora_cli_offer() {
    local cur=$1 line
    local quote=${cur:0:1}
    [[ $quote == [\"\'] ]] || quote=""
    local typed=${cur#[\"\']}
    [[ -z $quote ]] && typed=${typed//\\/}
    local -a found=()
    while IFS= read -r line; do
        [[ -n $line && ${line,,} == "${typed,,}"* ]] && found+=("$line")
    done
    if [[ -n $quote ]]; then
        COMPREPLY+=("${found[@]}")
        return
    fi
    # Several names are listed as they are and readline inserts their common start:
    # that start is escaped only when it holds a special character.
    local common=${found[0]-} name
    for name in "${found[@]}"; do
        while [[ ${name:0:${#common}} != "$common" ]]; do common=${common%?}; done
    done
    local special=$'[][[:space:]"\'\\$`&;|<>()*?!{}]'
    if [[ ${#found[@]} -gt 1 && ! $common =~ $special ]]; then
        COMPREPLY+=("${found[@]}")
        return
    fi
    for name in "${found[@]}"; do
        if [[ $name =~ $special ]]; then COMPREPLY+=("$(printf '%q' "$name")"); else COMPREPLY+=("$name"); fi
    done
}

_velmora_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local _velmora_cli_prog=${COMP_WORDS[0]}
    COMPREPLY=()
    if [[ $COMP_CWORD -eq 1 ]]; then
        _velmora_cli_offer "$cur" < <(_velmora_cli_verbs; printf '%s\n' --help --version)
        return
    fi
    local verb=${COMP_WORDS[1]}

    # The value an option takes.
    case $prev in
        --category)
            _velmora_cli_offer "$cur" < <(_velmora_cli_ask categories)
            return ;;
        --density-unit)
            _velmora_cli_offer "$cur" < <(_velmora_cli_ask units Density)
            return ;;
        --diameter-unit)
            _velmora_cli_offer "$cur" < <(_velmora_cli_ask units Length)
            return ;;
        --fraction)
            _velmora_cli_offer "$cur" < <(printf '%s\n' 2 4 8 16 32 64)
            return ;;
        --impedance)
            _velmora_cli_offer "$cur" < <(printf '%s\n' 50 75 600)
            return ;;
        --density | --diameter | --source)
            return ;;
        --log)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
    esac

    # Options, and the positional words before the cursor.
    local i word category="" options_done=0 positional=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $options_done -eq 0 && $word == -- ]]; then
            options_done=1
        elif [[ $options_done -eq 0 && $word == --* ]]; then
            case $word in
                --category) category=${COMP_WORDS[i+1]}; category=${category//\\/}; category=${category//\"/}; ((i++)) ;;
                --density | --density-unit | --diameter | --diameter-unit | --source | --log | --fraction | --impedance) ((i++)) ;;
            esac
        else
            ((positional++))
        fi
    done
    if [[ $options_done -eq 0 && $cur == -* ]]; then
        _velmora_cli_offer "$cur" < <(_velmora_cli_options "$verb")
        return
    fi

    case $verb in
        all)
            # VALUE FROM: the unit box takes unit texts.
            if [[ $positional -eq 1 ]]; then
                if [[ -n $category ]]; then
                    _velmora_cli_offer "$cur" < <(_velmora_cli_ask units "$category")
                else
                    _velmora_cli_offer "$cur" < <(_velmora_cli_all_units | sort -u)
                fi
            fi ;;
        convert | calc)
            # VALUE FROM TO: the two unit boxes take unit texts.
            if [[ $positional -eq 1 || $positional -eq 2 ]]; then
                if [[ -n $category ]]; then
                    _velmora_cli_offer "$cur" < <(_velmora_cli_ask units "$category")
                else
                    _velmora_cli_offer "$cur" < <(_velmora_cli_all_units | sort -u)
                fi
            fi ;;
        units)
            [[ $positional -eq 0 ]] && _velmora_cli_offer "$cur" < <(_velmora_cli_ask categories) ;;
        define)
            [[ $positional -eq 0 ]] && _velmora_cli_offer "$cur" < <(_velmora_cli_ask terms) ;;
        rates)
            if [[ $positional -eq 0 ]]; then
                _velmora_cli_offer "$cur" < <(printf '%s\n' update import)
            elif [[ $positional -eq 1 && ${COMP_WORDS[2]} == import ]]; then
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            fi ;;
    esac
}

complete -F _velmora_cli velmora-cli
