import("backdrop").titled "The Pet Shop"
