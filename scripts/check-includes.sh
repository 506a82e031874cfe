#!/bin/sh
# Fails on an include that crosses the rooms of the code map (Scripts/README.md):
#   engine/ includes nothing of Scripts/ or app/, engine/desktop/ nothing of engine/web/;
#   Scripts/ includes nothing of app/;
#   a game (its controller pair Scripts/Juegos/G.* and its room Scripts/Juegos/G/) includes
#   Flujo/, Piezas/ and its own files, never another game nor the evaluation;
#   Piezas/ and Flujo/ include no game and no evaluation, Flujo/ no Piezas/ either;
#   the evaluation (Inicial/) may use a game's room, never a game's controller.
set -eu
cd "$(dirname "$0")/.."

find engine app Scripts -name '*.[ch]pp' | sort | xargs awk '
function room(path,   rest, n, parts) {
    # The room of a path under Scripts/Juegos/: Flujo, Piezas, Inicial, or a game name.
    if (path !~ /^Scripts\/Juegos\//) return ""
    rest = substr(path, length("Scripts/Juegos/") + 1)
    n = split(rest, parts, "/")
    if (n == 1) { sub(/\.[ch]pp$/, "", parts[1]); return parts[1] }
    return parts[1]
}
function controller(path) { return path ~ /^Scripts\/Juegos\/[^\/]+\.[ch]pp$/ }
function refuse(why) { printf "%s:%d: includes \"%s\": %s\n", FILENAME, FNR, inc, why; bad = 1 }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
    from = room(FILENAME); to = room(inc)
    if (FILENAME ~ /^engine\// && inc ~ /^(Scripts|app)\//) refuse("the engine knows no game")
    else if (FILENAME ~ /^engine\/desktop\// && inc ~ /^engine\/web\//)
        refuse("the platform is chosen where its loop is, in app/")
    else if (FILENAME ~ /^Scripts\// && inc ~ /^app\//) refuse("the game knows no front end")
    else if (from == "" || to == "" || from == to) next
    else if (from == "Flujo") refuse("the flow includes no game, no evaluation and no board piece")
    else if (from == "Piezas") {
        if (to != "Flujo") refuse("a board piece includes no game and no evaluation")
    } else if (from == "Inicial") {
        if (controller(inc)) refuse("the evaluation uses a game'"'"'s room, not its controller")
    } else if (to != "Flujo" && to != "Piezas") refuse("a game includes no other game and no evaluation")
}
END { exit bad }
' || { echo "check-includes: an include breaks the map in Scripts/README.md" >&2; exit 1; }
echo "check-includes: every include follows the map"
