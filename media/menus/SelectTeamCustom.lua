import("backdrop").titled "Custom Teams"
