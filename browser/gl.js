// SDL's WebGL renderer asks for the framebuffer's status each time it draws into a
// texture, once a frame at least. In a browser that question waits for the GPU
// process to finish all the work queued before it, which stalls the page for most
// of a frame on a phone. The answer only changes when a framebuffer's attachment
// or an attached texture's storage changes: remember it until then.
(function () {
  if (typeof WebGLRenderingContext === 'undefined') return;
  [WebGLRenderingContext, typeof WebGL2RenderingContext !== 'undefined' ? WebGL2RenderingContext : null]
    .forEach(function (Kind) {
      if (!Kind) return;
      var p = Kind.prototype;
      var check = p.checkFramebufferStatus, bindFb = p.bindFramebuffer, attach = p.framebufferTexture2D;
      var bindTex = p.bindTexture, active = p.activeTexture;
      // A texture's storage count: new storage (or deletion) makes every answer about
      // a framebuffer it is attached to stale, and no other texture's does.
      var renew = function (tex) { if (tex) tex.labirintoStorage = (tex.labirintoStorage || 0) + 1; };
      var bound = function (gl, target) {
        var units = gl.labirintoBound || (gl.labirintoBound = {});
        return units[(gl.labirintoUnit || 0) + ':' + target];
      };
      p.activeTexture = function (unit) {
        this.labirintoUnit = unit;
        return active.call(this, unit);
      };
      p.bindTexture = function (target, tex) {
        var units = this.labirintoBound || (this.labirintoBound = {});
        units[(this.labirintoUnit || 0) + ':' + target] = tex;
        return bindTex.call(this, target, tex);
      };
      p.bindFramebuffer = function (target, fb) {
        this.labirintoFb = fb;
        return bindFb.call(this, target, fb);
      };
      p.framebufferTexture2D = function (target, attachment, textarget, texture, level) {
        var fb = this.labirintoFb;
        if (fb) {
          var key = attachment + ':' + textarget + ':' + level;
          var was = fb.labirintoAttached || (fb.labirintoAttached = {});
          // Attaching anew what is already there changes nothing.
          if (was[key] !== texture) {
            was[key] = texture;
            fb.labirintoAnswer = null;
          }
        }
        return attach.call(this, target, attachment, textarget, texture, level);
      };
      // What the answer depends on: the attached textures' storage counts, and any
      // renderbuffer change at all (the game attaches none).
      var basis = function (gl, fb) {
        var a = fb.labirintoAttached || {}, out = [];
        for (var k in a) out.push(k + '=' + (a[k] ? (a[k].labirintoStorage || 0) : 'none'));
        return out.join(',') + '|' + (gl.labirintoRenderbuffers || 0);
      };
      p.checkFramebufferStatus = function (target) {
        var fb = this.labirintoFb;
        if (fb && fb.labirintoAnswer && fb.labirintoAnswer.basis === basis(this, fb)) return fb.labirintoAnswer.status;
        var status = check.call(this, target);
        // Only a complete framebuffer is remembered: anything else is asked again.
        if (fb) fb.labirintoAnswer = status === this.FRAMEBUFFER_COMPLETE ? { status: status, basis: basis(this, fb) } : null;
        return status;
      };
      ['texImage2D', 'texStorage2D', 'copyTexImage2D', 'compressedTexImage2D'].forEach(function (name) {
        var f = p[name];
        if (!f) return;
        p[name] = function (target) {
          renew(bound(this, target === this.TEXTURE_2D ? target : this.TEXTURE_CUBE_MAP || target));
          return f.apply(this, arguments);
        };
      });
      var del = p.deleteTexture;
      p.deleteTexture = function (tex) {
        renew(tex);
        return del.call(this, tex);
      };
      ['framebufferRenderbuffer', 'renderbufferStorage', 'renderbufferStorageMultisample', 'deleteRenderbuffer']
        .forEach(function (name) {
          var f = p[name];
          if (!f) return;
          p[name] = function () {
            this.labirintoRenderbuffers = (this.labirintoRenderbuffers || 0) + 1;
            return f.apply(this, arguments);
          };
        });
    });
})();

// The game draws in two dimensions: no depth or stencil buffer, which the browser
// would otherwise clear with the whole picture every frame.
(function () {
  if (typeof HTMLCanvasElement === 'undefined') return;
  var get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
    if (kind === 'webgl' || kind === 'webgl2' || kind === 'experimental-webgl') {
      var a = {};
      for (var k in attributes || {}) a[k] = attributes[k];
      a.depth = false;
      a.stencil = false;
      return get.call(this, kind, a);
    }
    return get.apply(this, arguments);
  };
})();
