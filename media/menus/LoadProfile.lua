import("backdrop").titled "Profiles"
