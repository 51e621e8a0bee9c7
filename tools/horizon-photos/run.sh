#!/usr/bin/env bash
# The horizon check on real photographs from Debian's wallpaper, artwork and
# documentation packages, level as shipped and turned by ±1.5, ±4 and ±8
# degrees, 960, 1920 and 4000 px wide, JPEG 90 and 60 with grain. The
# packages are fetched with `apt-get download` and unpacked into a cache
# folder outside the repository ($LOMVU_PHOTO_CACHE, by default
# ~/.cache/lomvu-horizon-photos); nothing is installed. Exits non-zero when a
# level photo reads as tilted or one turned 4 degrees or more reads as level.
#   tools/horizon-photos/run.sh [--threads N]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${LOMVU_BUILD_DIR:-$root/build}
cache=${LOMVU_PHOTO_CACHE:-$HOME/.cache/lomvu-horizon-photos}
mkdir -p "$cache/debs" "$cache/files"

# name, kind (horizon: one no one would miss; none), the photo's own tilt as
# shipped, package, file in the package. Every photo was looked at: those
# with a horizon have it level within what the eye sees on a grid.
photos=$(cat <<'LIST'
dune grass before the sea	horizon	0	mate-backgrounds	usr/share/backgrounds/mate/nature/Dune.jpg
road with rails in a storm, panned	horizon	0	mate-backgrounds	usr/share/backgrounds/mate/nature/Storm.jpg
rigging over a beach	horizon	0	lomiri-wallpapers-16.04	usr/share/backgrounds/Bridge_by_Sander_Klootwijk.jpg
hill over a calm lake	horizon	0	digikam-data	usr/share/digikam/about/images/body-background.jpg
lake at dusk in fog	horizon	0	plasma-workspace-wallpapers	usr/share/wallpapers/DarkestHour/contents/images/2560x1600.jpg
lake at night with reeds	horizon	0	plasma-workspace-wallpapers	usr/share/wallpapers/summer_1am/contents/images/2560x1600.jpg
rowing boats on a lake shore	horizon	0	plasma-workspace-wallpapers	usr/share/wallpapers/EveningGlow/contents/images/2560x1600.jpg
deck before a lake	horizon	0	plasma-workspace-wallpapers	usr/share/wallpapers/BytheWater/contents/images/2560x1600.jpg
heath with pines	horizon	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/retina_TreeHdr_retina.jpg
pier in fog	none	0	plasma-workspace-wallpapers	usr/share/wallpapers/ColdRipple/contents/images/2560x1600.jpg
sunset over hills	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/sunset_by_Aitzol_Berasategi.jpg
mountains over autumn woods	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/aitzgorri_by_Aitzol_Berasategi.jpg
mountain path	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg
forest path	none	0	plasma-workspace-wallpapers	usr/share/wallpapers/Path/contents/images/2560x1600.jpg
forest stream	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/life_by_Aitzol_Berasategi.jpg
room with a drum and a wine bottle	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/Wine_by_Jakkub_Mede.jpg
dogs at a shed's window	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/friends_by_Aitzol_Berasategi.jpg
lamp with a bird	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/free_by_Peter_Nerlich.jpg
dandelions	none	0	lomiri-wallpapers-16.04	usr/share/backgrounds/seeding_by_Clements_Engelhardt.jpg
bird on a trunk	none	0	lomiri-wallpapers-20.04	usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg
planks	none	0	mate-backgrounds	usr/share/backgrounds/mate/nature/Wood.jpg
dandelion seeds	none	0	mate-backgrounds	usr/share/backgrounds/mate/nature/TwoWings.jpg
yellow flower	none	0	mate-backgrounds	usr/share/backgrounds/mate/nature/YellowFlower.jpg
facade of woven bands	none	0	plasma-workspace-wallpapers	usr/share/wallpapers/Grey/contents/images/2560x1600.jpg
group before a facade	none	0	visp-images-data	usr/share/visp-images-data/ViSP-images/Solvay/Solvay_conference_1927_Version2_2126x1463.jpg
aloe before patterned cloth	none	0	opencv-doc	usr/share/doc/opencv-doc/examples/data/aloeL.jpg
book on a table	none	0	opencv-doc	usr/share/doc/opencv-doc/examples/data/ela_original.jpg
office building	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/feature_building.jpg
corridor	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/230501201_1.jpg
square at night	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/fusion_mertens.jpg
campus path	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/Background_Subtraction_Tutorial_frame.jpg
squirrel	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/squirrel_cls.jpg
peppers	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/fsrcnnOutput.jpg
hall with students	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/studentsSample_input.jpg
street seen from a bus	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/detect_test2.jpg
bus in a street	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/bus_det.jpg
room with a pumpkin	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/astra_color.jpg
potted plant	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/plant.jpg
breakfast table	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/yolo.jpg
hotel facade	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/building.jpg
double-decker in a street	none	0	opencv-doc	usr/share/doc/opencv-doc/opencv4/html/pexels_double_decker_bus.jpg
LIST
)

list="$cache/photos.tsv"
: >"$list"
while IFS=$'\t' read -r name kind angle package file; do
    if [ ! -f "$cache/files/$file" ]; then
        if ! ls "$cache/debs/${package}_"*.deb >/dev/null 2>&1; then
            (cd "$cache/debs" && apt-get download "$package" >/dev/null)
        fi
        dpkg-deb -x "$(ls "$cache/debs/${package}_"*.deb | head -n 1)" "$cache/files"
    fi
    printf '%s\t%s\t%s\t%s\n' "$name" "$kind" "$angle" "$cache/files/$file" >>"$list"
done <<<"$photos"

cmake --build "$build" --target horizon-photos >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/tools/horizon-photos/horizon-photos" "$list" "$@"
