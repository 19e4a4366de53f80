#!/usr/bin/env bash
# The stored form of one int preference, made by OpenSSL's command-line tool alone, as an independent
# answer for the store. Inputs come from the environment (never the command line of this script):
#   RYN_A, RYN_B  the two pass phrases;  RYN_SALT  the salt as hex;  RYN_KEY, RYN_VALUE  the entry.
# Prints the entry name, then the entry value.
set -euo pipefail
kdf=(-kdfopt digest:SHA1 -kdfopt "hexsalt:$RYN_SALT" -kdfopt iter:1000)
salt_for_key=$(openssl kdf -binary -keylen 16 "${kdf[@]}" -kdfopt "pass:$RYN_A" PBKDF2 | openssl base64 -A)
key_iv=$(openssl kdf -keylen 48 "${kdf[@]}" -kdfopt "pass:$RYN_B" PBKDF2 | tr -d :)
printf '%s' "$RYN_KEY$salt_for_key" | openssl md5 -r | cut -c1-32
digest=$(printf '%s' "$RYN_VALUE" | openssl md5 -r | cut -c1-32)
printf '%s%s' "$RYN_VALUE" "$digest" |
  openssl enc -aes-256-cbc -K "${key_iv:0:64}" -iv "${key_iv:64:32}" -base64 -A
echo
