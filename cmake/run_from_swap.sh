#!/bin/sh
# Marks a Windows program to run from the swap file when it is started from
# removable or network media: Windows then reads the whole file as the
# program starts, and no page of code comes from a disc later, after the disc
# may have been taken out. These are two bits of the file header's
# characteristics (IMAGE_FILE_REMOVABLE_RUN_FROM_SWAP, 0x400, and
# IMAGE_FILE_NET_RUN_FROM_SWAP, 0x800), for which GNU ld has no option; the
# header's checksum is worked out again after them.
#   sh run_from_swap.sh PROGRAM.exe
set -eu
file=$1

# byte OFFSET: the byte at OFFSET, as a number.
byte() { od -An -tu1 -j"$1" -N1 "$file" | tr -d ' \n'; }

# put OFFSET BYTE...: writes the bytes (numbers) over the file at OFFSET.
put() {
  at=$1
  shift
  octal=""
  for value; do octal="$octal$(printf '\\%03o' "$value")"; done
  # shellcheck disable=SC2059
  printf "$octal" | dd of="$file" bs=1 seek="$at" conv=notrunc 2>/dev/null
}

# The PE header starts where the 4 bytes at 0x3C say.
header=$(( $(byte 60) | $(byte 61) << 8 | $(byte 62) << 16 | $(byte 63) << 24 ))
if [ "$(od -An -c -j"$header" -N2 "$file" | tr -d ' \n')" != PE ]; then
  echo "$file: not a PE file" >&2
  exit 1
fi
# The characteristics: 16 bits 22 bytes into the header.
characteristics=$((header + 22))
put $((characteristics + 1)) $(( $(byte $((characteristics + 1))) | 0x0C ))

# The checksum, 88 bytes into the header: the file's 16-bit words added up
# with their carries folded back, the checksum's own place left out, plus
# the file's length.
checksum=$((header + 88))
sum=$(od -An -tu1 -v "$file" | awk -v skip="$checksum" '
  { for (i = 1; i <= NF; i++) b[n++] = $i }
  END {
    for (i = 0; i < n; i += 2) {
      if (i >= skip && i < skip + 4) continue
      sum += b[i] + 256 * (i + 1 < n ? b[i + 1] : 0)
      sum = sum % 65536 + int(sum / 65536)
    }
    print sum % 65536 + int(sum / 65536) + n
  }')
put "$checksum" $((sum & 255)) $((sum >> 8 & 255)) $((sum >> 16 & 255)) $((sum >> 24 & 255))
