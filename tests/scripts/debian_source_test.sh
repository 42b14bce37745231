#!/usr/bin/env bash
# Checks the apt-source reader on sample source files: debian_source_test.sh SCRIPT FIXTURES
set -uo pipefail
script="$1"; fixtures="$2"
failed=0; passed=0

expect() {  # expect WANTED FILE...  (WANTED "none": exits 1 and prints nothing)
  local want="$1"; shift
  local got rc
  got="$("$script" "$@" 2>&1)"; rc=$?
  if [ "$want" = none ]; then
    if [ "$rc" -ne 1 ] || [ -n "$got" ]; then
      echo "FAIL $*: wanted no source, got rc $rc: $got"; failed=$((failed + 1)); return
    fi
  elif [ "$rc" -ne 0 ] || [ "$got" != "$want" ]; then
    echo "FAIL $*: wanted '$want', got rc $rc: '$got'"; failed=$((failed + 1)); return
  fi
  passed=$((passed + 1))
}

f="$fixtures"
# One-line format: comments, cdrom, security and contrib-only lines and options are passed over.
expect "http://mirror.example.invalid/debian trixie" "$f/oneline.list"
# deb822: a disabled stanza is skipped; continuation lines, comments, key blocks; first URI.
expect "http://a.example.invalid/debian stable" "$f/deb822.sources"
# Only security, updates and backports suites: nothing to use.
expect none "$f/security-only.sources"
expect none "$f/contrib-only.list"
# Files in order: the first usable entry of all, whatever the format.
expect "http://a.example.invalid/debian stable" "$f/contrib-only.list" "$f/security-only.sources" "$f/deb822.sources" "$f/oneline.list"
expect "http://mirror.example.invalid/debian trixie" "$f/security-only.sources" "$f/oneline.list" "$f/deb822.sources"
# A last stanza without a final new line counts.
expect "http://last.example.invalid/debian bookworm" "$f/security-only.sources" "$f/no-final-newline.sources"
# Missing files are passed over; none readable: nothing.
expect "http://last.example.invalid/debian bookworm" "$f/missing.list" "$f/no-final-newline.sources"
expect none "$f/missing.list"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
