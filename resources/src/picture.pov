// SPDX-License-Identifier: MIT
// A clear glass bottle with a cork, lying tilted above a faceted drinking glass,
// photographed on white.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 24 }

camera {
  location <0.15, 1.55, -7.2>
  look_at <0.15, 1.22, 0>
  right x * 213 / 198
  angle 29
}

background { rgb 1 }
sky_sphere {
  pigment { rgb 1 }
}

// Studio: a white sweep under the glass, dark flags beside it for the glass's edges.
box { <-12, -1, -9>, <12, 0, 3> pigment { rgb 1 } finish { ambient 0.7 diffuse 0.8 } }
box { <-9, 0, 4>, <-6, 6, 6> pigment { rgb 0.05 } no_image }
box { <6, 0, 4>, <9, 6, 6> pigment { rgb 0.08 } no_image }
box { <-3, 5.5, -2>, <3, 5.6, 3> pigment { rgb 0.2 } no_image no_shadow }

light_source {
  <-3.5, 7, -4.5> rgb 1.0
  area_light <1.8, 0, 0>, <0, 0, 1.8>, 7, 7 adaptive 1 jitter circular orient
}
light_source { <4, 3, -6> rgb 0.35 shadowless }

#declare Glass = material {
  texture {
    pigment { rgbf <0.96, 0.99, 0.97, 0.96> }
    finish {
      ambient 0 diffuse 0.02
      specular 0.9 roughness 0.0015
      reflection { 0.04, 0.5 fresnel } conserve_energy
    }
  }
  interior { ior 1.5 fade_distance 1.2 fade_power 1001 fade_color <0.82, 0.93, 0.86> }
}

// The bottle, along +x from its base to its mouth: outer shape less the inside.
#declare Wall = 0.035;
#declare Bottle = difference {
  lathe {
    cubic_spline 12,
    <0.00, -0.05>, <0.00, 0.00>, <0.33, 0.00>, <0.36, 0.04>, <0.36, 1.15>,
    <0.30, 1.45>, <0.14, 1.75>, <0.12, 2.05>, <0.135, 2.12>, <0.13, 2.18>, <0.00, 2.18>,
    <0.00, 2.25>
  }
  lathe {
    cubic_spline 9,
    <0.00, 0.0>, <0.00, Wall>, <0.36 - Wall, Wall + 0.05>, <0.36 - Wall, 1.13>,
    <0.30 - Wall, 1.43>, <0.14 - Wall, 1.74>, <0.12 - Wall, 2.25>, <0.00, 2.25>, <0, 2.4>
  }
  material { Glass }
  rotate -90 * z
}

#declare Cork = cylinder {
  <1.98, 0, 0>, <2.42, 0, 0>, 0.118
  texture {
    pigment {
      granite turbulence 0.4 scale 0.07
      color_map { [0 rgb <0.55, 0.36, 0.18>] [0.5 rgb <0.72, 0.50, 0.27>] [1 rgb <0.42, 0.26, 0.12>] }
    }
    normal { granite 0.6 scale 0.03 }
    finish { diffuse 0.8 specular 0.05 roughness 0.1 }
  }
}

union {
  object { Bottle }
  object { Cork }
  translate -1.05 * x
  rotate 18 * z
  rotate -14 * y
  translate <0.05, 1.92, 0>
}

// The faceted glass: sixteen flat faces widening upwards, a smooth band at the rim.
#declare Faces = 16;
#declare Tumbler = difference {
  intersection {
    #for (i, 0, Faces - 1)
      plane { -z, 0.47 rotate -5 * x rotate (360 / Faces) * i * y }
    #end
    cylinder { <0, 0, 0>, <0, 0.93, 0>, 0.62 }
  }
  cone { <0, 0.09, 0>, 0.4, <0, 1.2, 0>, 0.52 }
  material { Glass }
}
// The smooth band round the rim that such glasses have above their faces.
#declare Rim = difference {
  cylinder { <0, 0.93, 0>, <0, 1.1, 0>, 0.56 }
  cone { <0, 0.9, 0>, 0.5, <0, 1.2, 0>, 0.52 }
  material { Glass }
}
union { object { Tumbler } object { Rim } rotate 8 * y translate <0.32, 0, 0.3> }
