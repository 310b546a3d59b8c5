# fish completion for clipvane and clipvane-cli (this file is installed under both
# names and completes the command it is named after): the commands, their options, the
# options' fixed values, and the device and profile names of `clipvane-cli profiles --json`.
set -l command (basename (status filename) .fish)

# The command-line program: clipvane-cli itself, else the one beside clipvane.
function __clipvane_program
    set -l command (commandline -opc)[1]
    if string match -q -- '*clipvane-cli' $command
        echo $command
        return
    end
    set -l path (command -s $command)
    if test -n "$path" -a -x (dirname $path)/clipvane-cli
        echo (dirname $path)/clipvane-cli
    else
        echo clipvane-cli
    end
end

# The device names, or the profile names of the device given on the line.
function __clipvane_names -a kind
    set -l device
    set -l words (commandline -opc)
    for i in (seq (count $words))
        if test "$words[$i]" = --device; and test $i -lt (count $words)
            set device $words[(math $i + 1)]
        else if string match -q -- '--device=*' $words[$i]
            set device (string replace -- '--device=' '' $words[$i])
        end
    end
    set -l program (__clipvane_program)
    command $program profiles --json 2>/dev/null | awk -v kind="$kind" -v want="$device" '
        function text(line) {
            sub(/^ *"[a-z]+": "/, "", line); sub(/",?$/, "", line)
            gsub(/\\\\"/, "\\"", line); gsub(/\\\\\\\\/, "\\\\", line)
            return line
        }
        /^ *"device": "/ { current = text($0); if (kind == "device") print current; next }
        /^ *"profile": "/ { if (kind == "profile" && (want == "" || current == want)) print text($0) }'
end

set -l verbs convert probe profiles version help
set -l output_verbs 'convert probe'
complete -c $command -n "not __fish_seen_subcommand_from $verbs" -a convert -d 'Convert every file' -f
complete -c $command -n "not __fish_seen_subcommand_from $verbs" -a probe -d 'Show what is read of every file' -f
complete -c $command -n "not __fish_seen_subcommand_from $verbs" -a profiles -d 'List the device types and profiles' -f
complete -c $command -n "not __fish_seen_subcommand_from $verbs" -a version -d 'Show the version and media libraries' -f
complete -c $command -n "not __fish_seen_subcommand_from $verbs" -a help -d 'Show the usage' -f
complete -c $command -n "not __fish_seen_subcommand_from $verbs" -l version -d 'Show the version'
complete -c $command -s h -l help -d 'Show the usage'
complete -c $command -n "__fish_seen_subcommand_from $verbs" -s q -l quiet -d 'Say only what went wrong'
complete -c $command -n "__fish_seen_subcommand_from $verbs" -s v -l verbose -d 'Also show the engine log'
complete -c $command -n '__fish_seen_subcommand_from probe profiles' -l json -d 'One JSON document'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l device -x -a '(__clipvane_names device)' -d 'Device type'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l profile -x -a '(__clipvane_names profile)' -d 'Profile of the device'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l format -x -a 'Video Music PSP' -d 'Output format'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l video-codec -x -a 'H264 MPEG4' -d 'Video codec'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l size -x -d 'Frame size WxH'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l keep-aspect -x -a 'True False' -d 'Letterbox instead of stretching'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l video-bitrate -x -d 'Video bit rate, kbit/s'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l frame-rate -x -a source -d 'Frame rate'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l audio-codec -x -a 'AAC MP3' -d 'Audio codec'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l channels -x -a 'Mono Stereo' -d 'Audio channels'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l audio-bitrate -x -d 'Audio bit rate, kbit/s'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l sample-rate -x -d 'Sample rate, Hz'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l volume -x -d 'Volume, percent'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l cpu -x -d 'CPU share, percent'
complete -c $command -n "__fish_seen_subcommand_from $output_verbs" -l directshow -d 'Decode with the system media framework'
complete -c $command -n '__fish_seen_subcommand_from convert' -l output-dir -x -a '(__fish_complete_directories)' -d 'Folder for the outputs'
complete -c $command -n '__fish_seen_subcommand_from convert' -l join -r -d 'Join all sources into this file'
complete -c $command -n '__fish_seen_subcommand_from convert' -l start -x -d 'Start of every source'
complete -c $command -n '__fish_seen_subcommand_from convert' -l end -x -d 'End of every source'
complete -c $command -n '__fish_seen_subcommand_from convert' -l audio-track -x -d 'Audio track'
complete -c $command -n '__fish_seen_subcommand_from convert' -l audio-tracks -x -a 'all' -d 'Audio tracks the output keeps'
complete -c $command -n '__fish_seen_subcommand_from convert' -l on-exists -x -a 'rename overwrite ask' -d 'An existing output'
complete -c $command -n '__fish_seen_subcommand_from convert' -l threads -x -d 'Encoder and decoder threads'
complete -c $command -n '__fish_seen_subcommand_from convert' -l jobs -x -a 'auto 1 2 3 4' -d 'Files converted at once'
complete -c $command -n '__fish_seen_subcommand_from convert' -l title -x -d 'Title tag'
complete -c $command -n '__fish_seen_subcommand_from convert' -l artist -x -d 'Artist tag'
complete -c $command -n '__fish_seen_subcommand_from convert' -l comment -x -d 'Comment tag'
complete -c $command -n '__fish_seen_subcommand_from convert' -l no-cover -d 'No cover picture'
complete -c $command -n '__fish_seen_subcommand_from convert' -l progress -x -a 'human json' -d 'Progress form'
complete -c $command -n '__fish_seen_subcommand_from convert' -l recursive -d "A folder's subfolders too"
complete -c $command -n '__fish_seen_subcommand_from convert' -l skip-existing -d 'Leave out sources whose output is complete'
