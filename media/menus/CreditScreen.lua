import("backdrop").titled "Credits"
