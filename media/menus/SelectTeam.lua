import("backdrop").titled "Quick Match"
