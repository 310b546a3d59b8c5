#!/bin/bash
# A library converted by a Slurm job array: one task per media file, each a
# `clipvane-cli convert --skip-existing` into the file's subfolder below the output
# folder. LIBRARY and OUT must be on a file system every node sees.
#
# Once, on the login node, the list of files (zero bytes between the names, so any
# name will do) and the array over it, at most 16 tasks at a time:
#   clipvane-cli list --recursive --null /shared/library > files.list
#   sbatch --array=1-$(tr -cd '\0' < files.list | wc -c)%16 convert-array.sbatch
# After a lost node (or a time limit), submit the same array again: a task whose
# output is complete ends at once ("skipped"), the others convert. Slurm's SIGTERM
# stops a conversion cleanly, leaving "NAME (stopped).mp4", which does not count as
# complete; a node that dies outright leaves only a hidden working file, which the
# next conversion into that folder removes.
#SBATCH --job-name=clipvane
#SBATCH --cpus-per-task=2
#SBATCH --output=clipvane-%A_%a.log
set -euo pipefail
LIBRARY=${LIBRARY:-/shared/library}
OUT=${OUT:-/shared/out}

# The task's own name: record number SLURM_ARRAY_TASK_ID of the list.
file=$(sed -z -n "${SLURM_ARRAY_TASK_ID}p" files.list | tr -d '\0')
relative=${file#"$LIBRARY"/}
exec clipvane-cli convert --skip-existing --threads "${SLURM_CPUS_PER_TASK:-2}" \
  --output-dir "$OUT/$(dirname -- "$relative")" -- "$file"
