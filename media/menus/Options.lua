import("backdrop").titled "Options"
