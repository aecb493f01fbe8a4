import("backdrop").titled "Game Day"
