import("backdrop").titled "Season"
