import("backdrop").titled "New Profile"
