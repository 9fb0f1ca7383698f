#!/usr/bin/env bash
# Makes the selection screen's pictures. Each game scene with a tile in
# scenes/selectionscreen.json is played in a window under Xvfb for its first
# seconds; its screenshot, cut and scaled, becomes
# scenes/pictures/tiles/<Scene>.png. Each promotion tile and banner takes a
# picture the same way from a scene of the table below. scenes/assets/Tiles.json
# then names every picture there: a texture "<Sprite>Picture" and its sprite,
# "Tile<Scene>" for a game tile, the promotion sprite's own name otherwise.
# Run it again after a scene changes to refresh its picture.
# Usage: scripts/tile-pictures.sh [SCENE or SPRITE...] (default: all of them)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target minigames tile_picture

tileSize=160x160  # a game tile is 440 by 440
promoSize=180x120 # a promotion tile or banner is 300 by 200
seconds=3
out=scenes/pictures/tiles
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Each game tile's scene, in the order of the selection screen.
mapfile -t scenes < <(tr '\n' ' ' < scenes/selectionscreen.json |
                      grep -oE '"OnClickLoadScene",[[:space:]]*"argument": "[^"]+"' |
                      sed -E 's/.*"argument": "(.*)"/\1/' | awk '!seen[$0]++')
# The promotion tiles' sprites, each shown by a moment of one of the games.
promos=(PromoTileBrivelle:MarblePattern PromoTileSibling:PopIt PromoTileZestrun:Cuting
        PromoBannerQuondra:BubbleTea PromoBannerHollimare:Squize3D PromoBannerParvoline:PaintMixing
        PromoBannerTamsorow:CandySort PromoBannerZestrun:RedChillis)

shoot() { # scene, picture file, WIDTHxHEIGHT
    xvfb-run -a -s '-screen 0 1280x1024x24' build/minigames --store "$tmp/store.db" --scene "$1" \
        --seconds "$seconds" --screenshot "$tmp/shot.png" >/dev/null
    rm -f "$tmp"/store.db*
    build/tile_picture "$tmp/shot.png" "$2" "$3"
}

wanted=("$@")
want() { [ ${#wanted[@]} -eq 0 ] || printf '%s\n' "${wanted[@]}" | grep -qxF "$1"; }
for scene in "${scenes[@]}"; do
    want "$scene" || continue
    echo "tile: $scene"
    shoot "$scene" "$out/$scene.png" "$tileSize"
done
for promo in "${promos[@]}"; do
    sprite="${promo%%:*}" scene="${promo#*:}"
    want "$sprite" || want "$scene" || continue
    echo "promotion: $sprite ($scene)"
    shoot "$scene" "$out/$sprite.png" "$promoSize"
done

# The catalogue of every picture there is: one entry a picture in a section,
# its format printed with the sprite's name, the file's name and the sprite's
# name again (%.0s skips one).
section() { # section name, printf format of an entry
    local first=1 f name sprite
    echo "  \"$1\": {"
    for f in "$out"/*.png; do
        name="$(basename "$f" .png)"
        case "$name" in Promo*) sprite="$name" ;; *) sprite="Tile$name" ;; esac
        [ $first -eq 1 ] || echo ","
        # shellcheck disable=SC2059
        printf "    $2" "$sprite" "$name" "$sprite"
        first=0
    done
    echo; echo "  }$3"
}
{
    echo "// Made by scripts/tile-pictures.sh: the selection screen's tile pictures."
    echo "{"
    section textures '"%sPicture": {"picture": "pictures/tiles/%s.png"}%.0s' ","
    section sprites '"%s": {%.0s"texture": "%sPicture"}' ""
    echo "}"
} > scenes/assets/Tiles.json
echo "wrote scenes/assets/Tiles.json"
