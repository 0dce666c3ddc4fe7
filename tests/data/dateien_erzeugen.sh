#!/bin/bash
# Writes the small list files of the tests byte for byte. The files are committed; run this only
# to recreate or change them.
set -eu
cd "$(dirname "$0")"

# Windows-1252 with CR LF, as the program has always written lists: ß, the euro sign and curly
# quotes lie in the range where Windows-1252 and Latin-1 differ or where UTF-8 would be invalid.
printf '[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n' >windows1252_crlf.txt
printf 'Deutsch\tEnglisch\t75 Sek. (00:01:15)\t0002 = Zeilenstand\r\n' >>windows1252_crlf.txt
printf 'Stra\xDFe\tstreet\t5\t0001\r\n' >>windows1252_crlf.txt
printf '\x80\teuro\t6\t0002\r\n' >>windows1252_crlf.txt
printf '\x93zitiert\x94\t\x93quoted\x94\t4\t0003\r\n' >>windows1252_crlf.txt
printf '\r\n' >>windows1252_crlf.txt

printf 'Englisch\tDeutsch\t0 Sek. (00:00:00)\t0001 = Zeilenstand\r\n' >utf8_ohne_bom.txt
printf 'house\tHaus, Geb\xC3\xA4ude\t5\t0001\r\n' >>utf8_ohne_bom.txt
printf 'to go\tgehen\t6\t0002\r\n' >>utf8_ohne_bom.txt

printf '\xEF\xBB\xBFFranz\xC3\xB6sisch\tDeutsch\r\n' >utf8_mit_bom.txt
printf 'caf\xC3\xA9\tKaffee\t3\t0001\r\n' >>utf8_mit_bom.txt

printf '\xFF\xFE' >utf16le_bom.txt
printf 'Spanisch\tDeutsch\r\nni\xC3\xB1o\tKind\t2\t0001\r\na\xC3\xB1orar\tvermissen\t6\t0002\r\n' |
    iconv -f UTF-8 -t UTF-16LE >>utf16le_bom.txt

printf 'Englisch\tDeutsch\nred\trot\t1\t0001\nblue\tblau\t2\t0002\n' >zeilenende_lf.txt

printf 'Englisch\tDeutsch\rred\trot\t1\t0001\rgreen\tgr\xFCn\t3\t0002\r' >zeilenende_cr.txt

# The second row differs from the first only in letter case, final sigma included.
printf 'Griechisch\tRussisch\r\n' >griechisch_kyrillisch.txt
printf '\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\t\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE\t4\t0001\r\n' \
    >>griechisch_kyrillisch.txt
printf '\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3\t\xD0\xA1\xD0\x9B\xD0\x9E\xD0\x92\xD0\x9E\t4\t0001\r\n' \
    >>griechisch_kyrillisch.txt
printf '\xCE\xB8\xCE\xAC\xCE\xBB\xCE\xB1\xCF\x83\xCF\x83\xCE\xB1\t\xD0\xBC\xD0\xBE\xD1\x80\xD0\xB5\t6\t0002\r\n' \
    >>griechisch_kyrillisch.txt
