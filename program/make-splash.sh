#!/bin/sh
# Draws the splash picture orbm.bmp (427 x 273, 24-bit BMP): a small orrery on a night sky with
# the product's name. Run from anywhere; writes into the folder "folder" beside this script.
set -eu
out="$(dirname "$0")/folder/orbm.bmp"
cx=213; cy=118
convert -size 427x273 gradient:'#0b1030'-'#1f2f66' \
  -fill none -stroke '#5a6aa8' -strokewidth 1 \
  -draw "ellipse $cx,$cy 46,20 0,360" \
  -draw "ellipse $cx,$cy 86,38 0,360" \
  -draw "ellipse $cx,$cy 128,56 0,360" \
  -draw "ellipse $cx,$cy 170,76 0,360" \
  -stroke none \
  -fill '#ffd25a' -draw "circle $cx,$cy $((cx+15)),$cy" \
  -fill '#ffe9a8' -draw "circle $((cx-4)),$((cy-4)) $((cx+1)),$((cy-4))" \
  -fill '#9fb8ff' -draw "circle $((cx+46)),$cy $((cx+50)),$cy" \
  -fill '#e0765a' -draw "circle $((cx-60)),$((cy+27)) $((cx-54)),$((cy+27))" \
  -fill '#6fd0a0' -draw "circle $((cx+98)),$((cy-38)) $((cx+106)),$((cy-38))" \
  -fill '#d8c0ff' -draw "circle $((cx-150)),$((cy+36)) $((cx-143)),$((cy+36))" \
  -fill white -draw "point 40,30" -draw "point 380,44" -draw "point 300,20" -draw "point 90,200" \
  -draw "point 350,230" -draw "point 20,120" -draw "point 410,150" -draw "point 150,16" \
  -font DejaVu-Sans-Bold -pointsize 34 -fill '#f4f0e0' -gravity south -annotate +0+52 'Orrery+' \
  -font DejaVu-Sans -pointsize 13 -fill '#b8c4ee' -annotate +0+30 'assembly development environment' \
  -type TrueColor BMP3:"$out"
