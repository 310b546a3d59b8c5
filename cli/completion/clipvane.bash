# bash completion for clipvane and clipvane-cli: the commands, their options, the
# options' fixed values, and the device and profile names of `clipvane-cli profiles
# --json` (quoted, since they hold spaces and slashes).

# The command-line program: clipvane-cli itself, else the one beside clipvane.
_clipvane_program() {
    local command=$1 path
    case $command in
        *clipvane-cli) printf '%s\n' "$command"; return ;;
    esac
    path=$(type -P -- "$command" 2>/dev/null)
    if [[ -n $path && -x ${path%/*}/clipvane-cli ]]; then
        printf '%s\n' "${path%/*}/clipvane-cli"
    else
        printf '%s\n' clipvane-cli
    fi
}

# The device names, or the profile names (of the device given, or of every device), one
# a line: read from the JSON document, whose indented form puts each on a line of its own.
_clipvane_names() {
    local program=$1 kind=$2 device=$3
    "$program" profiles --json 2>/dev/null | awk -v kind="$kind" -v want="$device" '
        function text(line) {
            sub(/^ *"[a-z]+": "/, "", line); sub(/",?$/, "", line)
            gsub(/\\"/, "\"", line); gsub(/\\\\/, "\\", line)
            return line
        }
        /^ *"device": "/ { current = text($0); if (kind == "device") print current; next }
        /^ *"profile": "/ { if (kind == "profile" && (want == "" || current == want)) print text($0) }'
}

# A word as the shell will pass it: backslashes and surrounding quotes taken away.
_clipvane_unquoted() {
    local word=$1
    word=${word#[\"\']}
    word=${word%[\"\']}
    printf '%s' "$word" | sed 's/\\\(.\)/\1/g'
}

# Files (-f) or folders (-d) for the word being completed, quoted by the shell.
_clipvane_files() {
    local file
    while IFS= read -r file; do COMPREPLY+=("$file"); done < <(compgen "$1" -- "$cur")
    compopt -o filenames 2>/dev/null
}

_clipvane() {
    COMPREPLY=()
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # --device=NAME: the line breaks at "=".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local program
    program=$(_clipvane_program "${COMP_WORDS[0]}")

    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W 'convert probe profiles version help --help --version' -- "$cur"))
        # clipvane alone opens the desktop program with files.
        [[ ${COMP_WORDS[0]} != *clipvane-cli ]] && _clipvane_files -f
        return
    fi
    local verb=${COMP_WORDS[1]}

    local names= typed
    case $prev in
        --device) names=$(_clipvane_names "$program" device) ;;
        --profile)
            local i device=
            for ((i = 2; i < COMP_CWORD - 1; i++)); do
                if [[ ${COMP_WORDS[i]} == --device ]]; then
                    [[ ${COMP_WORDS[i + 1]} == = ]] && device=${COMP_WORDS[i + 2]} || device=${COMP_WORDS[i + 1]}
                fi
            done
            names=$(_clipvane_names "$program" profile "$(_clipvane_unquoted "$device")")
            ;;
        --format) COMPREPLY=($(compgen -W 'Video Music PSP' -- "$cur")); return ;;
        --video-codec) COMPREPLY=($(compgen -W 'H264 MPEG4' -- "$cur")); return ;;
        --keep-aspect) COMPREPLY=($(compgen -W 'True False' -- "$cur")); return ;;
        --audio-codec) COMPREPLY=($(compgen -W 'AAC MP3' -- "$cur")); return ;;
        --channels) COMPREPLY=($(compgen -W 'Mono Stereo' -- "$cur")); return ;;
        --on-exists) COMPREPLY=($(compgen -W 'rename overwrite ask' -- "$cur")); return ;;
        --progress) COMPREPLY=($(compgen -W 'human json' -- "$cur")); return ;;
        --audio-tracks) COMPREPLY=($(compgen -W 'all' -- "$cur")); return ;;
        --jobs) COMPREPLY=($(compgen -W 'auto 1 2 3 4' -- "$cur")); return ;;
        --output-dir) _clipvane_files -d; return ;;
        --join) _clipvane_files -f; return ;;
        --size | --video-bitrate | --frame-rate | --audio-bitrate | --sample-rate | --volume | --cpu | --start | --end | \
            --audio-track | --threads | --title | --artist | --comment)
            return ;;
    esac
    if [[ $prev == --device || $prev == --profile ]]; then
        typed=$(_clipvane_unquoted "$cur")
        local name
        while IFS= read -r name; do
            [[ -n $name && $name == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
        done <<<"$names"
        return
    fi

    if [[ $cur == -* ]]; then
        local options='--help --quiet --verbose'
        case $verb in
            profiles) options+=' --json' ;;
            probe | convert)
                options+=' --device --profile --format --video-codec --size --keep-aspect --video-bitrate --frame-rate
                    --audio-codec --channels --audio-bitrate --sample-rate --volume --cpu --directshow'
                [[ $verb == probe ]] && options+=' --json'
                [[ $verb == convert ]] && options+=' --output-dir --join --start --end --audio-track --audio-tracks --on-exists
                    --threads --jobs --title --artist --comment --no-cover --progress --recursive --skip-existing'
                ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $verb in
        convert | probe) _clipvane_files -f ;;
    esac
}

complete -F _clipvane clipvane clipvane-cli
