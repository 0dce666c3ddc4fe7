#!/bin/sh
# The list model touches no file: the open and save commands read the disk and hand it what they
# found, so that the model stays deterministic. Fails, naming the line, when a header that reads,
# writes or names files (or draws random names) creeps into the folder given (src/vokabeln).
set -u
ordner=${1:-src/vokabeln}
qt='QFile|QFileInfo|QDir|QDirIterator|QTemporaryFile|QTemporaryDir|QSaveFile|QLockFile|QStandardPaths|QRandomGenerator|QUuid'
std='fstream|filesystem|cstdio'
eigene='dateiersetzen|dateizeit|privatordner|programmordner'
if grep -nE "#include [<\"]((QtCore/)?($qt)|$std)[>\"]|#include \"gemeinsam/($eigene)\.h\"" \
    "$ordner"/*.h "$ordner"/*.cpp; then
    echo "file access in $ordner" >&2
    exit 1
fi
exit 0
