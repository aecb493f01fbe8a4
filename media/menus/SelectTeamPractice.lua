import("backdrop").titled "Practice"
